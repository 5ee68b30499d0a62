/*
 * Writes one series as comma-separated UTF-8 text and reads the first series back, checking each
 * cell with the prompts' date and severity checks. Reading decodes the bytes, splits them with
 * readDelimited, drops empty lines, finds the named columns in the header, then walks the rows
 * until the series name changes. Each failure returns at once with one problem, except refused
 * dates and severities, which are all collected so that every bad cell is named.
 */
#include "seriesfile.h"

#include "delimitedtext.h"
#include "pastedtable.h"
#include "seriescells.h"

#include <QStringDecoder>

namespace brovin {

namespace {

constexpr QChar kComma = u',';
const QString kLineEnd = QStringLiteral("\r\n");

struct Columns
{
    qsizetype series = -1;
    qsizetype date = -1;
    qsizetype severity = -1;
    qsizetype period = -1;
};

// Scans from the last header cell to the first, so when a name appears twice the leftmost column
// wins; names are compared trimmed and lowercased, and a missing column stays -1.
Columns columnsOf(const QStringList& header)
{
    Columns columns;
    for (qsizetype k = header.size() - 1; k >= 0; --k) {
        const QString name = header.at(k).trimmed().toLower();
        if (name == QLatin1String("series"))
            columns.series = k;
        else if (name == QLatin1String("date"))
            columns.date = k;
        else if (name == QLatin1String("severity"))
            columns.severity = k;
        else if (name == QLatin1String("period"))
            columns.period = k;
    }
    return columns;
}

QString lineName(qsizetype line)
{
    return QStringLiteral("строка ") + QString::number(line);
}

// The blank entry of an unentered row is written as an empty cell rather than as its own text.
QString cellText(const QString& entry)
{
    return quotedCell(entry == kBlankEntry ? QString() : entry, kComma);
}

} // namespace

QByteArray seriesFileText(const QString& name, const QStringList& dates,
                          const QStringList& severities, const QString& period)
{
    // Rows end in CR LF and their count follows dates; a missing severity at index k gives an
    // empty cell through value(k), and only row 0 carries the period.
    QString text = QStringLiteral("series,date,severity,period") + kLineEnd;
    const QString series = quotedCell(name, kComma);
    for (qsizetype k = 0; k < dates.size(); ++k) {
        const QStringList cells{series, cellText(dates.at(k)), cellText(severities.value(k)),
                                k == 0 ? quotedCell(period, kComma) : QString()};
        text += cells.join(kComma) + kLineEnd;
    }
    return text.toUtf8();
}

SeriesFileReading readSeriesFile(const QByteArray& bytes, int currentYear)
{
    SeriesFileReading reading;
    // Called only before reading.series is set, so each failure returns no series and exactly one
    // problem.
    const auto fail = [&reading](const QString& problem) {
        reading.problems = QStringList{problem};
        return reading;
    };

    QStringDecoder decoder(QStringConverter::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return fail(QStringLiteral("текст не в кодировке UTF-8"));

    const DelimitedText table = readDelimited(text, kComma);
    QList<DelimitedRecord> records;
    for (const DelimitedRecord& record : table.records) {
        if (!record.isEmptyLine())
            records.append(record);
    }
    if (records.isEmpty())
        return fail(QStringLiteral("файл пустой"));

    // A quoting fault counts where the series is read: in the header and the series' rows.
    const auto faultBefore = [&table, &records](qsizetype next) {
        const qsizetype nextLine =
            next < records.size() ? records.at(next).line : table.faultLine + 1;
        return table.fault != DelimitedText::Fault::None && table.faultLine < nextLine;
    };
    const QString quoteFault = lineName(table.faultLine) + QStringLiteral(": ошибка в кавычках");
    if (faultBefore(1))
        return fail(quoteFault);

    const DelimitedRecord& header = records.constFirst();
    const Columns columns = columnsOf(header.cells);
    if (columns.series < 0 || columns.date < 0 || columns.severity < 0)
        return fail(QStringLiteral("в первой строке нужны столбцы series, date и severity"));

    SeriesFile series;
    QStringList refused;
    for (qsizetype k = 1; k < records.size(); ++k) {
        const DelimitedRecord& record = records.at(k);
        const QString name = record.cells.value(columns.series).trimmed();
        // The first data row names the series; a later row with another name ends it and sets
        // moreSeries before its own quoting or cell count is checked.
        if (k == 1) {
            series.name = name;
        } else if (name != series.name) {
            series.moreSeries = true;
            break;
        }
        if (faultBefore(k + 1))
            return fail(quoteFault);
        if (record.cells.size() != header.cells.size()) {
            return fail(lineName(record.line) + QStringLiteral(": полей ") +
                        QString::number(record.cells.size()) +
                        QStringLiteral(", а в первой строке ") +
                        QString::number(header.cells.size()));
        }
        // Checked before appending, so at most kMostPastedRows rows are kept and one more row
        // fails.
        if (series.dates.size() == kMostPastedRows) {
            return fail(QStringLiteral("учетов больше ") + QString::number(kMostPastedRows));
        }

        const QString date = record.cells.at(columns.date);
        const QString severity = record.cells.at(columns.severity);
        if (k == 1 && columns.period >= 0) {
            const QString period = record.cells.at(columns.period).trimmed();
            // Trimmed, and a present but empty cell still yields a null string.
            series.period = period.isEmpty() ? QString() : period;
        }
        // An empty cell is an assessment not entered yet, as the window saves it.
        std::optional<QString> acceptedDay = kBlankEntry;
        // Only the emptiness test trims; a non-empty cell goes to the check as written.
        if (!date.trimmed().isEmpty())
            acceptedDay = acceptedDate(date, currentYear);
        std::optional<QString> acceptedShare = kBlankEntry;
        if (!severity.trimmed().isEmpty())
            acceptedShare = acceptedSeverity(severity);
        if (!acceptedDay)
            refused.append(refusedDateLine(lineName(record.line), date));
        if (!acceptedShare)
            refused.append(refusedSeverityLine(lineName(record.line), severity));
        series.dates.append(acceptedDay.value_or(kBlankEntry));
        series.severities.append(acceptedShare.value_or(kBlankEntry));
    }

    // Refusals are reported before the empty check; a header with no data rows reaches the
    // no-assessments failure.
    if (!refused.isEmpty()) {
        reading.problems = refused;
        return reading;
    }
    if (series.dates.isEmpty())
        return fail(QStringLiteral("в файле нет учетов"));
    reading.series = series;
    return reading;
}

} // namespace brovin
