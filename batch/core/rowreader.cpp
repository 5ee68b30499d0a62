/*
 * Turns one CSV record into an assessment row of a series. Any record that cannot be used becomes
 * an unreadable row carrying its reason and goes to the optional report. RowReader also caches the
 * day number of the last month it saw, so it keeps state between calls.
 */
#include "rowreader.h"

#include "text.h"

#include <string_view>
#include <utility>

namespace brovin::batch {

void RowReader::reject(Series& series, std::int64_t line, std::optional<std::size_t> column,
                       const std::string& reason, const LineReport* report) const
{
    if (report != nullptr)
        (*report)(line, column, reason);
    std::string where = "line " + std::to_string(line);
    if (column)
        where += ", column " + std::to_string(*column + 1);
    series.addUnreadableRow(line, where + ": " + reason);
}

void RowReader::read(const CsvRecord& record, Series& series, const LineReport* report) const
{
    const std::int64_t line = record.line();
    const Columns& columns = m_columns;
    // A record that could not be split is refused before its fields are counted.
    if (record.problem() != CsvRecord::Problem::None) {
        reject(series, line, std::nullopt, std::string(describe(record.problem())), report);
        return;
    }
    if (record.size() != columns.count) {
        reject(series, line, std::nullopt,
               std::to_string(record.size()) + (record.size() == 1 ? " field" : " fields") +
                   " where the header has " + std::to_string(columns.count),
               report);
        return;
    }
    if (series.nameIsBlank()) {
        reject(series, line, columns.series, "no series name", report);
        return;
    }

    const SeverityCell severity = readSeverityCell(record.field(columns.severity), m_numbers);
    const DateCell date = readDateCell(record.field(columns.date), m_settings.year);
    // The period of a series is read once; its other rows may repeat the same text.
    PeriodCell period;
    const std::string_view periodText =
        columns.period ? trimmedCell(record.field(*columns.period)) : std::string_view();
    // A period is read only when the cell has text and that text is not the one the series already
    // took, so rows that repeat it are not parsed again.
    if (!periodText.empty() && !(series.period() && periodText == series.periodText()))
        period = readPeriodCell(periodText, m_numbers);

    // The first unreadable cell from the left is reported.
    const std::pair<std::size_t, const std::string*> cells[] = {
        {columns.date, date.kind == CellKind::Unreadable ? &date.problem : nullptr},
        {columns.severity, severity.kind == CellKind::Unreadable ? &severity.problem : nullptr},
        {columns.period.value_or(0),
         period.kind == CellKind::Unreadable ? &period.problem : nullptr},
    };
    const std::pair<std::size_t, const std::string*>* unreadable = nullptr;
    // When several cells cannot be read, the leftmost is reported. With severity in column 1 and
    // date in column 2 both bad, the severity is reported. The period entry is non-null only when
    // the period column exists.
    for (const auto& cell : cells)
        if (cell.second != nullptr && (unreadable == nullptr || cell.first < unreadable->first))
            unreadable = &cell;
    if (unreadable != nullptr) {
        reject(series, line, unreadable->first, *unreadable->second, report);
        return;
    }
    if (period.kind == CellKind::Value) {
        // A period cell that gives a value but no days counts as the default period.
        const int days = period.days.value_or(m_settings.defaultPeriod);
        if (!series.period()) {
            series.setPeriod(days, line, periodText);
        } else if (*series.period() != days) {
            reject(series, line, *columns.period,
                   "period \"" + shownInLine(periodText) + "\": the series has the period " +
                       std::to_string(*series.period()) + " on line " +
                       std::to_string(series.periodLine()) + "; a series has one period",
                   report);
            return;
        }
    }

    Assessment row;
    row.line = line;
    row.hasDate = date.kind == CellKind::Value;
    if (row.hasDate) {
        row.date = date.date;
        // The day count of the month's first day serves the rows of the same month.
        if (date.date.year != m_monthYear || date.date.month != m_month) {
            m_monthYear = date.date.year;
            m_month = date.date.month;
            m_monthStart = daySerial({m_monthYear, m_month, 1});
        }
        row.day = m_monthStart + date.date.day - 1;
    }
    row.hasSeverity = severity.kind == CellKind::Value;
    row.severity = severity.value;
    // The texts as the window's lists would hold them: a date as day.month with or without the
    // year, a severity typed as it reads back exactly, 0 as 0.01.
    std::string converted;
    std::string_view dateText;
    if (row.hasDate) {
        if (date.dotted) {
            dateText = date.text;
        } else {
            converted = brovin::batch::dateText(date.date);
            dateText = converted;
        }
    }
    // A severity written plainly keeps its text as typed. Otherwise the text is written again from
    // the value, and a missing severity gets an empty text.
    if (severity.plain)
        series.addRow(row, dateText, severity.text);
    else
        series.addRow(row, dateText, row.hasSeverity ? severityText(row.severity) : "");
}

} // namespace brovin::batch
