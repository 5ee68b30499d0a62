/*
 * Reads CSV files one record at a time and groups consecutive records that share a series name
 * into one open series. When a series ends, its result row, or an invalid row, goes into an output
 * buffer, and its plot is drawn if there is one. Line problems go to the diagnostics sink, tagged
 * with the file, the line and the series. The buffer is passed to the output only once it reaches
 * kFlushSize or when flush is called. Anything left in the buffer after the last file stays there
 * until the caller calls flush.
 */
#include "seriesrunner.h"

#include "periodrule.h"
#include "resultrow.h"
#include "utf8.h"

#include <cstring>

namespace brovin::batch {

namespace {

// 65536 bytes: finishSeries flushes once the buffer is at least this large.
constexpr std::size_t kFlushSize = 1 << 16;

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // For "  60 ", first is 2 and the last non-blank index is 3, so this yields "60".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string quoted(std::string_view text)
{
    // Invalid bytes are replaced so that diagnostics stay valid UTF-8 text.
    return "\"" + (isValidUtf8(text) ? std::string(text) : withReplacementCharacters(text)) + "\"";
}

} // namespace

SeriesRunner::SeriesRunner(const BatchSettings& settings, TextSink output, TextSink diagnostics)
    : settings_(settings), output_(std::move(output)), diagnostics_(std::move(diagnostics))
{
}

void SeriesRunner::writeHeader()
{
    buffer_ += kResultHeader;
}

void SeriesRunner::flush()
{
    if (!buffer_.empty())
        output_(buffer_);
    buffer_.clear();
}

void SeriesRunner::readFile(CsvReader& reader, const Columns& columns, std::string_view fileName)
{
    fileName_.assign(fileName);
    // The set of seen names is cleared for each file, so the same series in another file is not
    // reported as scattered.
    seen_.clear();
    seriesOpen_ = false;
    CsvRecord record;
    std::int64_t lastLine = 0;
    while (reader.next(record)) {
        lastLine = record.line();
        if (!record.isBlankLine())
            readRecord(record, columns);
    }
    if (reader.failed()) {
        const std::string reason =
            std::string("reading stopped after this line: ") + std::strerror(reader.error());
        report(lastLine, reason);
        // The series still open when reading failed is rejected. Its partial rows are never
        // treated as complete.
        if (seriesOpen_)
            series_.reject("line " + std::to_string(lastLine) + ": " + reason);
        anyInvalid_ = true;
    }
    // Closes the file's last series, which no change of name would otherwise end.
    finishSeries();
}

void SeriesRunner::readRecord(const CsvRecord& record, const Columns& columns)
{
    const std::int64_t line = record.line();
    // A line too short to name its series belongs to the series being read.
    const std::string_view name = record.size() > columns.series ? record.field(columns.series)
                                  : seriesOpen_                  ? std::string_view(series_.name())
                                                                 : std::string_view();
    // The series switch happens before the line is checked, so even a faulty line is charged to
    // its own series.
    if (!seriesOpen_ || name != series_.name()) {
        finishSeries();
        startSeries(name, line);
    }

    if (record.problem() != CsvRecord::Problem::None) {
        rejectLine(line, std::string(describe(record.problem())));
        return;
    }
    if (record.size() != columns.count) {
        rejectLine(line, std::to_string(record.size()) +
                             (record.size() == 1 ? " field" : " fields") +
                             " where the header has " + std::to_string(columns.count));
        return;
    }
    const std::string_view date = record.field(columns.date);
    const std::string_view severity = record.field(columns.severity);
    const std::string_view period =
        columns.period ? record.field(*columns.period) : std::string_view();
    if (!isValidUtf8(name) || !isValidUtf8(date) || !isValidUtf8(severity) ||
        !isValidUtf8(period)) {
        rejectLine(line, "the line is not UTF-8 text");
        return;
    }
    // Only the first row of a series is read for its period.
    if (series_.rows() == 0)
        readPeriodOf(period, line);
    series_.addRow(date, severity);
}

void SeriesRunner::readPeriodOf(std::string_view text, std::int64_t line)
{
    text = trimmed(text);
    // An empty field keeps the default period set in startSeries.
    if (text.empty())
        return; // the series keeps the default period
    const PeriodReading reading = readPeriod(text);
    if (reading.verdict == PeriodReading::Verdict::Accepted) {
        series_.setPeriod(static_cast<int>(reading.days));
        return;
    }
    // Every verdict other than Accepted is reported as a period that is too long.
    const std::string problem = "the period " + std::string(text) + " is longer than " +
                                std::to_string(kLongestPeriod) + " days";
    report(line, problem);
    series_.reject("line " + std::to_string(line) + ": " + problem);
}

void SeriesRunner::rejectLine(std::int64_t line, const std::string& reason)
{
    report(line, reason);
    series_.addUnreadableRow("line " + std::to_string(line) + ": " + reason);
}

void SeriesRunner::startSeries(std::string_view name, std::int64_t line)
{
    series_.start(name, line);
    series_.setPeriod(settings_.defaultPeriod);
    // This is set before any report below, so the message names the new series.
    seriesOpen_ = true;
    // The insert fails when the name was seen earlier in this file, meaning the series' rows are
    // split apart.
    if (!seen_.insert(name)) {
        const std::string reason = "the rows of this series are not together: it appeared before";
        report(line, reason);
        series_.reject("line " + std::to_string(line) + ": " + reason);
    }
}

void SeriesRunner::finishSeries()
{
    if (!seriesOpen_)
        return;
    seriesOpen_ = false;
    if (!series_.readable()) {
        anyInvalid_ = true;
        appendInvalidRow(buffer_, series_);
    } else {
        const Calculation calculation =
            calculate(static_cast<std::int64_t>(series_.rows()), series_.period(), series_.dates(),
                      series_.severities(), settings_.year);
        appendResultRow(buffer_, series_, calculation, settings_.precise);
        // Only completed calculations are plotted. A returned message marks a failed plot but does
        // not stop the run.
        if (plot_ && calculation.outcome == Outcome::Completed) {
            if (const auto failure = plot_(series_, calculation)) {
                diagnostics_(*failure + "\n");
                anyPlotFailed_ = true;
            }
        }
    }
    if (buffer_.size() >= kFlushSize)
        flush();
}

void SeriesRunner::report(std::int64_t line, std::string_view text)
{
    std::string message = fileName_ + ":" + std::to_string(line) + ": ";
    message += text;
    if (seriesOpen_)
        message += " (series " + quoted(series_.name()) + ")";
    message += '\n';
    diagnostics_(message);
}

} // namespace brovin::batch
