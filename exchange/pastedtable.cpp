#include "pastedtable.h"

#include "delimitedtext.h"
#include "format.h"
#include "seriescells.h"

#include <algorithm>

namespace brovin {

namespace {

bool isBlankRecord(const DelimitedRecord& record)
{
    return std::all_of(record.cells.cbegin(), record.cells.cend(),
                       [](const QString& cell) { return cell.trimmed().isEmpty(); });
}

// The cells without the blanks a spreadsheet keeps around them.
QStringList trimmedCells(const DelimitedRecord& record)
{
    QStringList cells = record.cells;
    for (QString& cell : cells)
        cell = cell.trimmed();
    return cells;
}

bool hasDigit(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

// A header names the columns: not a digit in it. A first row of data holds digits even where
// its cells are wrong, and is then reported, not skipped.
bool isHeader(const QStringList& cells)
{
    return std::none_of(cells.cbegin(), cells.cend(), hasDigit);
}

// A spreadsheet in a region that writes decimals with a comma copies 12,5 for 12.5.
QString withDecimalPoint(const QString& severity)
{
    if (severity.count(u',') != 1 || severity.contains(u'.'))
        return severity;
    QString pointed = severity;
    pointed.replace(u',', u'.');
    return pointed;
}

QString assessmentName(qsizetype row)
{
    return QStringLiteral("учет №") + QString::fromStdString(signedNumberText(row + 1));
}

} // namespace

PastedTable readPastedTable(const QString& text, int currentYear)
{
    const QChar delimiter = text.contains(u'\t') ? u'\t' : u';';
    DelimitedText table = readDelimited(text, delimiter);
    // A spreadsheet quotes only cells with line breaks or leading quotes; a quote left open
    // is an ordinary character of some other text.
    if (table.fault == DelimitedText::Fault::UnclosedQuote)
        table = readDelimitedUnquoted(text, delimiter);

    QList<DelimitedRecord>& records = table.records;
    const auto firstUsed = std::find_if_not(records.cbegin(), records.cend(), isBlankRecord);
    const auto lastUsed = std::find_if_not(records.crbegin(), records.crend(), isBlankRecord);
    PastedTable result;
    if (firstUsed == records.cend())
        return result;

    QList<QStringList> rows;
    for (auto record = firstUsed; record != lastUsed.base(); ++record)
        rows.append(trimmedCells(*record));
    if (isHeader(rows.constFirst()))
        rows.removeFirst();

    // Two columns: some row has a second cell (empty or not), and no row has anything in a
    // third (a selection wider than the table copies empty cells there).
    const bool twoColumns =
        std::any_of(rows.cbegin(), rows.cend(), [](const QStringList& r) { return r.size() >= 2; });
    const bool wider = std::any_of(rows.cbegin(), rows.cend(), [](const QStringList& r) {
        return std::any_of(r.cbegin() + std::min<qsizetype>(r.size(), 2), r.cend(),
                           [](const QString& cell) { return !cell.isEmpty(); });
    });
    if (!twoColumns || wider)
        return result;

    result.rows = rows.size();
    if (result.rows > kMostPastedRows) {
        result.outcome = PastedTable::Outcome::TooManyRows;
        return result;
    }
    result.outcome = PastedTable::Outcome::Series;
    result.dates.reserve(result.rows);
    result.severities.reserve(result.rows);
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const QString date = rows.at(row).value(0);
        const QString severity = withDecimalPoint(rows.at(row).value(1));
        const std::optional<QString> acceptedDay = acceptedDate(date, currentYear);
        const std::optional<QString> acceptedShare = acceptedSeverity(severity);
        result.dates.append(acceptedDay.value_or(kBlankEntry));
        result.severities.append(acceptedShare.value_or(kBlankEntry));
        if (!acceptedDay)
            result.refused.append(refusedDateLine(assessmentName(row), date));
        if (!acceptedShare)
            result.refused.append(refusedSeverityLine(assessmentName(row), rows.at(row).value(1)));
    }
    return result;
}

} // namespace brovin
