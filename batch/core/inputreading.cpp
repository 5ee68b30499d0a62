/*
 * Reads one input once and groups its CSV records into blocks of consecutive rows of one series. A
 * series seen in a single block is evaluated when that block closes, in one shared scratch Series,
 * and only its result row is held in HeldText, together with the block's offset, line and record
 * count. When a series comes back, its first block is read again from the input or from a
 * temporary copy, and from then on all its rows are kept until finish(). finish() writes results
 * in order of first appearance and gives reports and plots.
 */
#include "inputreading.h"

#include "csvreader.h"
#include "resultrow.h"
#include "text.h"

#include <cerrno>
#include <cstring>

namespace brovin::batch {

namespace {

// finish() passes rows and reports on whenever either reaches this many bytes.
constexpr std::size_t kFlushSize = 1 << 16;

// The series a record belongs to: the one its series field names, or the one of the record
// before when the line is too short to name one.
std::string_view seriesNameOf(const CsvRecord& record, const Columns& columns,
                              std::string_view before)
{
    // Example: series column 2 and a record of two fields: 2 is not greater than 2, so `before` is
    // used.
    return record.size() > columns.series ? record.field(columns.series) : before;
}

} // namespace

InputReading::InputReading(Input& input, const ReadingSettings& reading,
                           const BatchSettings& settings, HeldText& held, bool plots)
    : m_input(input), m_reading(reading), m_settings(settings), m_plots(plots), m_held(held)
{
    // Row problems found while reading are reported under the current series name.
    m_lineReport = [this](std::int64_t line, std::optional<std::size_t> column,
                          const std::string& reason) {
        report(line, column, reason, m_currentName);
    };
}

InputReading::~InputReading() = default;

std::optional<std::string> InputReading::read()
{
    std::string problem;
    m_bytes = m_input.open(problem);
    if (!m_bytes)
        return problem;
    const std::string& name = m_input.name();

    m_text = std::make_unique<DecodedText>(*m_bytes, m_reading.encoding);
    // peek() comes before the delimiter is guessed and before converts() is asked: it settles the
    // encoding, and read() gives its text again.
    const std::string_view start = m_text->peek();
    m_delimiter = m_reading.delimiter.value_or(detectDelimiter(start, m_reading.columns));
    const NumberStyle numbers{m_reading.decimalComma, m_delimiter == ','};
    // Rows read again later come from the input itself when it can go back to them as they
    // were read, or else from a copy of its text.
    if (m_text->converts() || !m_input.canReopen() || m_bytes->tell() < 0) {
        m_copy = std::make_unique<TemporaryFile>();
        if (!m_copy->isOpen())
            return name + ": a temporary copy cannot be made: " + std::strerror(errno);
        // Set before the first read(), so the copy holds the text from its first byte.
        m_text->copyTo(m_copy.get());
    }

    CsvReader reader(*m_text, m_delimiter);
    CsvRecord record;
    // Called only once m_text->problem() is set, so it always has a value to dereference.
    const auto textProblem = [&] {
        if (m_text->stoppedAtBadText()) {
            // The bad bytes follow the last text given: the line is where that ends.
            while (reader.next(record)) {
            }
            std::string text =
                name + ":" + std::to_string(reader.line()) + ": " + *m_text->problem();
            // The hint is added only when no encoding was given and the text was read as UTF-8.
            if (m_text->encodingName() == "UTF-8" && m_reading.encoding.empty())
                text += ": name the file's encoding, for example --encoding windows-1251";
            return text;
        }
        return name + ": " + *m_text->problem();
    };

    bool found = false;
    // Blank lines before the header are skipped; the first record that is not blank is the header.
    while (reader.next(record)) {
        if (!record.isBlankLine()) {
            found = true;
            break;
        }
    }
    // Checked before "no header", so an input that is bad from its start gets the encoding
    // message.
    if (m_text->problem())
        return textProblem();
    if (!found)
        return name + ": no header line (the input is empty)";
    const HeaderReading header = readHeader(record, m_reading.columns);
    if (!header.columns)
        return name + ":" + std::to_string(record.line()) + ": " + header.problem;
    m_columns = *header.columns;
    m_rowReader = std::make_unique<RowReader>(m_columns, numbers, m_settings);

    // After next(), reader.offset() is past the line end of the record just read, so a block's end
    // covers its last record.
    while (reader.next(record)) {
        if (!record.isBlankLine())
            readRecord(record, reader.offset());
    }
    // The last block has no change of series to close it.
    closeBlock();
    if (m_text->problem())
        return textProblem();
    // With plots, finish() reads blocks again, so the source and the copy stay open.
    if (!m_plots) {
        // Nothing is read again: the file can be closed now.
        m_text.reset();
        m_bytes.reset();
        m_copy.reset();
    }
    return std::nullopt;
}

void InputReading::readRecord(const CsvRecord& record, std::int64_t end)
{
    const std::string_view name = seriesNameOf(record, m_columns, m_currentName);
    // !m_inBlock covers the first record, when m_currentName holds no series yet.
    if (!m_inBlock || name != m_currentName)
        startBlock(name, record);
    ++m_block.records;
    m_block.end = end;
    m_rowReader->read(record, *m_series, &m_lineReport);
}

void InputReading::startBlock(std::string_view name, const CsvRecord& record)
{
    closeBlock();
    m_inBlock = true;
    // Start and end are both the record's offset; readRecord moves the end and counts the records.
    m_block = {record.offset(), record.offset(), record.line(), 0};
    auto found = m_ordinals.find(name);
    if (found == m_ordinals.end()) {
        // Ordinals number the series by first appearance; m_names keeps a pointer to the stored
        // key for finish().
        found = m_ordinals.emplace(std::string(name), m_slots.size()).first;
        m_current = m_slots.size();
        m_slots.emplace_back();
        m_names.push_back(&found->first);
        m_scratch.start(name, m_current, record.line());
        m_series = &m_scratch;
    } else {
        m_current = found->second;
        Slot& slot = m_slots[m_current];
        // slot.rows is empty while the series has had one block, whose result is held already.
        if (!slot.rows) {
            // The series comes back: its first rows are read again, and from now on all its
            // rows are held until the input ends.
            slot.rows = std::make_unique<Series>();
            slot.rows->start(name, m_current, slot.first.line);
            // When the first block cannot be read again, the series is rejected but still read on,
            // so its result row carries the reason.
            if (!readAgain(slot.first, *slot.rows)) {
                const std::string reason = "its rows before this line could not be read again";
                report(record.line(), std::nullopt, reason, name);
                slot.rows->reject("line " + std::to_string(record.line()) + ": " + reason);
            }
            // Reports from the first evaluation are dropped: the series is evaluated again, whole,
            // in finish().
            std::erase_if(m_reports, [&](const auto& report) { return report.first == m_current; });
        }
        m_series = slot.rows.get();
    }
    // The name is copied because it may point into the reader's buffer, which the next record
    // overwrites.
    m_currentName.assign(name);
}

void InputReading::closeBlock()
{
    if (!m_inBlock)
        return;
    m_inBlock = false;
    Slot& slot = m_slots[m_current];
    if (slot.rows)
        return; // computed when the input ends
    slot.first = m_block;
    // The scratch series is evaluated while its rows are in it; it is started again for the next
    // new series.
    const SeriesResult result = evaluate(m_scratch, m_settings.defaultPeriod);
    slot.status = result.status;
    m_row.clear();
    appendResultRow(m_row, m_scratch, result, m_settings.precise);
    // When the row could not be held the offset is -1; HeldText::copy then fails and finish()
    // reports the results lost.
    slot.heldOffset = m_held.append(m_row);
    slot.heldLength = m_row.size();
    if (!result.report.empty())
        m_reports.emplace_back(m_current, reportLine(result.reportLine, std::nullopt, result.report,
                                                     m_scratch.name()));
}

bool InputReading::readAgain(const Block& block, Series& series)
{
    // With the copy gone, read() has also released m_bytes and nothing can be read again.
    ByteSource* source = m_copy ? &m_copy->bytes() : m_bytes.get();
    if (source == nullptr)
        return false;
    // The text of a file starts after its byte order mark; a copy holds the text alone.
    const std::int64_t shift = m_copy ? 0 : m_text->skipped();
    // The position is saved and restored, so the main pass, still using this source, goes on where
    // it stood.
    const std::int64_t saved = source->tell();
    if (saved < 0 || !source->seek(block.offset + shift))
        return false;
    // Starting at the block's offset and line makes record lines match the first reading.
    CsvReader reader(*source, m_delimiter, block.offset, block.line,
                     static_cast<std::size_t>(block.end - block.offset));
    CsvRecord record;
    std::int64_t read = 0;
    while (read < block.records && reader.next(record)) {
        if (record.isBlankLine())
            continue;
        // No reports: these rows were reported when they were first read.
        m_rowReader->read(record, series, nullptr);
        ++read;
    }
    // The rows as they were the first time, or the input has changed since.
    const bool complete = read == block.records && !source->problem();
    // Seeks back even when the block came out short, so a failed reread does not disturb the main
    // reading.
    return source->seek(saved) && complete;
}

std::string InputReading::reportLine(std::int64_t line, std::optional<std::size_t> column,
                                     std::string_view text,
                                     std::optional<std::string_view> seriesName) const
{
    std::string message = m_input.name() + ":" + std::to_string(line);
    if (column) {
        message += ':';
        // Columns count from 0 in code and from 1 in messages.
        message += std::to_string(*column + 1);
    }
    message += ": ";
    message += text;
    if (seriesName)
        message += " (series \"" + shownInLine(*seriesName) + "\")";
    message += '\n';
    return message;
}

void InputReading::report(std::int64_t line, std::optional<std::size_t> column,
                          std::string_view text, std::optional<std::string_view> seriesName)
{
    m_reports.emplace_back(kOfALine, reportLine(line, column, text, seriesName));
}

void InputReading::finish(std::string& rows, const std::function<void()>& flush,
                          const TextSink& diagnostics, const PlotWriter& plot, RunOutcome& outcome)
{
    // The reports gathered while reading come first, then those of the final evaluations, in slot
    // order.
    std::string reports;
    for (const auto& report : m_reports)
        reports += report.second;
    m_reports.clear();
    // InvalidInput sets anyInvalid; any other status short of Completed sets anyNotCompleted.
    const auto count = [&](Status status) {
        if (status == Status::InvalidInput)
            outcome.anyInvalid = true;
        else if (status != Status::Completed)
            outcome.anyNotCompleted = true;
    };
    // Only completed series are drawn; a failed plot becomes a report.
    const auto draw = [&](const Series& series, const SeriesResult& result) {
        if (!plot || result.status != Status::Completed)
            return;
        if (const auto failure = plot(series, result)) {
            reports += *failure + "\n";
            outcome.anyPlotFailed = true;
        }
    };
    for (std::size_t ordinal = 0; ordinal < m_slots.size(); ++ordinal) {
        Slot& slot = m_slots[ordinal];
        // Kept series are evaluated now and freed one at a time, so their rows do not all stay in
        // memory.
        if (slot.rows) {
            const SeriesResult result = evaluate(*slot.rows, m_settings.defaultPeriod);
            count(result.status);
            appendResultRow(rows, *slot.rows, result, m_settings.precise);
            if (!result.report.empty())
                reports +=
                    reportLine(result.reportLine, std::nullopt, result.report, slot.rows->name());
            draw(*slot.rows, result);
            slot.rows.reset();
        } else {
            count(slot.status);
            if (!m_held.copy(slot.heldOffset, slot.heldLength, rows)) {
                reports += m_input.name() + ": the results held in a temporary file are lost\n";
                outcome.anyInvalid = true;
            }
            if (plot && slot.status == Status::Completed) {
                // Only its result was kept: its rows are read again for the plot.
                m_scratch.start(*m_names[ordinal], ordinal, slot.first.line);
                // A failed reread leaves this series without a plot and without a report.
                if (readAgain(slot.first, m_scratch))
                    draw(m_scratch, evaluate(m_scratch, m_settings.defaultPeriod));
            }
        }
        // Rows are flushed in pieces of about kFlushSize, so memory stays bounded for a large
        // input.
        if (rows.size() >= kFlushSize)
            flush();
        if (reports.size() >= kFlushSize) {
            diagnostics(reports);
            reports.clear();
        }
    }
    if (!reports.empty())
        diagnostics(reports);
}

} // namespace brovin::batch
