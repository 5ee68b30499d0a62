/*
 * Drives the reading of files one after another. readFile feeds each non-blank record to
 * readRecord, which closes the current series when the name cell changes and opens the next.
 * finishSeries rejects or computes the closed series and appends its result row to a buffer.
 * Diagnostics go to their sink at once, prefixed with file and line, while result rows wait in the
 * buffer until it reaches kFlushSize or flush is called. One Series object is reused for every
 * series, and SeenNames catches a name that returns later in the same file.
 */
#include "seriesrunner.h"

#include "periodrule.h"
#include "resultrow.h"
#include "text.h"
#include "utf8.h"

#include <cstring>

namespace brovin::batch {

namespace {

// 64 KiB: a finished series that brings the buffer to this size hands it to the output sink.
constexpr std::size_t kFlushSize = 1 << 16;

std::string quoted(std::string_view text)
{
    // A name that is not valid UTF-8 gets replacement characters, so the diagnostics stay UTF-8.
    return "\"" + (isValidUtf8(text) ? std::string(text) : withReplacementCharacters(text)) + "\"";
}

} // namespace

SeriesRunner::SeriesRunner(const BatchSettings& settings, TextSink output, TextSink diagnostics)
    : m_settings(settings), m_output(std::move(output)), m_diagnostics(std::move(diagnostics))
{
}

void SeriesRunner::writeHeader()
{
    // Only buffered; nothing reaches the output before a flush.
    m_buffer += kResultHeader;
}

void SeriesRunner::flush()
{
    if (!m_buffer.empty())
        m_output(m_buffer);
    m_buffer.clear();
}

void SeriesRunner::readFile(CsvReader& reader, const Columns& columns, std::string_view fileName)
{
    m_fileName.assign(fileName);
    // The seen names and the open series are reset for each file, so a name that comes back in the
    // next file is not taken as a split series.
    m_seen.clear();
    m_seriesOpen = false;
    CsvRecord record;
    std::int64_t lastLine = 0;
    while (reader.next(record)) {
        lastLine = record.line();
        // Blank lines are skipped but still move lastLine, so a read error is reported after the
        // last line read.
        if (!record.isBlankLine())
            readRecord(record, columns);
    }
    if (reader.failed()) {
        const std::string reason =
            std::string("reading stopped after this line: ") + std::strerror(reader.error());
        report(lastLine, reason);
        // The open series is rejected before it is finished, so it is written as invalid input
        // rather than computed from part of its rows.
        if (m_seriesOpen)
            m_series.reject("line " + std::to_string(lastLine) + ": " + reason);
        m_anyInvalid = true;
    }
    // Also writes the file's last series.
    finishSeries();
}

void SeriesRunner::readRecord(const CsvRecord& record, const Columns& columns)
{
    const std::int64_t line = record.line();
    // A line too short to name its series belongs to the series being read.
    const std::string_view name = record.size() > columns.series ? record.field(columns.series)
                                  : m_seriesOpen                 ? std::string_view(m_series.name())
                                                                 : std::string_view();
    // Any change of name ends the series, even a return to an earlier name, which startSeries then
    // rejects through SeenNames.
    if (!m_seriesOpen || name != m_series.name()) {
        finishSeries();
        startSeries(name, line);
    }

    // The series is switched before the line is checked, so a bad line is charged to the series
    // its name cell gives.
    if (record.problem() != CsvRecord::Problem::None) {
        rejectLine(line, std::string(describe(record.problem())));
        return;
    }
    if (record.size() != columns.count) {
        // For example: "3 fields where the header has 4".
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
    // Only the first stored row's period cell is read; the period cells of later rows are ignored.
    if (m_series.rows() == 0)
        readPeriodOf(period, line);
    m_series.addRow(date, severity);
}

void SeriesRunner::readPeriodOf(std::string_view text, std::int64_t line)
{
    text = trimmed(text);
    if (text.empty())
        return; // the series keeps the default period
    const PeriodReading reading = readPeriod(text);
    if (reading.verdict == PeriodReading::Verdict::Accepted) {
        m_series.setPeriod(std::stoi(reading.text));
        return;
    }
    // Any verdict other than Accepted is reported as too long.
    const std::string problem = "the period " + std::string(text) + " is longer than " +
                                std::to_string(kLongestPeriod) + " days";
    report(line, problem);
    m_series.reject("line " + std::to_string(line) + ": " + problem);
}

void SeriesRunner::rejectLine(std::int64_t line, const std::string& reason)
{
    report(line, reason);
    m_series.addUnreadableRow("line " + std::to_string(line) + ": " + reason);
}

void SeriesRunner::startSeries(std::string_view name, std::int64_t line)
{
    m_series.start(name, line);
    m_series.setPeriod(m_settings.defaultPeriod);
    m_seriesOpen = true;
    // A name met earlier in this file rejects the new series at once, but its rows are still
    // gathered until the name changes.
    if (!m_seen.insert(name)) {
        const std::string reason = "the rows of this series are not together: it appeared before";
        report(line, reason);
        m_series.reject("line " + std::to_string(line) + ": " + reason);
    }
}

void SeriesRunner::finishSeries()
{
    // Runs at each name change and at each file's end; with no series open it does nothing, so an
    // empty file writes no row.
    if (!m_seriesOpen)
        return;
    m_seriesOpen = false;
    if (!m_series.readable()) {
        m_anyInvalid = true;
        appendInvalidRow(m_buffer, m_series);
    } else {
        const Calculation calculation =
            calculate(static_cast<std::int64_t>(m_series.rows()), m_series.period(),
                      m_series.dates(), m_series.severities(), m_settings.year);
        appendResultRow(m_buffer, m_series, calculation, m_settings.precise);
        // Only completed series are plotted. A plot failure is reported and flagged, but the
        // result row is already in the buffer.
        if (m_plot && calculation.outcome == Outcome::Completed) {
            if (const auto failure = m_plot(m_series, calculation)) {
                m_diagnostics(*failure + "\n");
                m_anyPlotFailed = true;
            }
        }
    }
    if (m_buffer.size() >= kFlushSize)
        flush();
}

void SeriesRunner::report(std::int64_t line, std::string_view text)
{
    std::string message = m_fileName + ":" + std::to_string(line) + ": ";
    message += text;
    // While a series is open, its name is added, so the line can be found in a long file.
    if (m_seriesOpen)
        message += " (series " + quoted(m_series.name()) + ")";
    message += '\n';
    m_diagnostics(message);
}

} // namespace brovin::batch
