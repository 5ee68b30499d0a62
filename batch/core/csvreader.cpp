/*
 * Splits delimited text into records of fields, reading from a ByteSource in growing chunks or
 * from a text copied whole. next() runs a four-state machine over the buffer and takes quotes out
 * of quoted fields in place. It stores each field as an offset and length from its record's start,
 * and finish() then points the record at the buffer, so a record's text lasts only until the next
 * call to next(). more() refills the buffer, keeps the unfinished record at its front, and keeps
 * m_consumed plus a buffer index equal to a byte's place in the input. Records longer than
 * kLongestRecord, or with more than kMostFields fields, are flagged TooLong.
 */
#include "csvreader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace brovin::batch {

namespace {

constexpr std::size_t kChunk = 1 << 20;      // read from a large source at a time
constexpr std::size_t kFirstChunk = 1 << 16; // a small input needs no more
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::uint64_t kOnes = 0x0101010101010101u;
constexpr std::uint64_t kHighs = 0x8080808080808080u;

// The high bit of every byte of the word that equals c: exact for the lowest such byte.
std::uint64_t bytesEqual(std::uint64_t word, unsigned char c)
{
    // Bytes equal to c become zero in x, and the subtraction sets the high bit of each zero byte.
    // A borrow can also mark a 0x01 byte above a zero byte, never one below, so the lowest set bit
    // is exact even after several masks are ORed together.
    const std::uint64_t x = word ^ (kOnes * c);
    return (x - kOnes) & ~x & kHighs;
}

} // namespace

CsvReader::CsvReader(ByteSource& source, char delimiter)
    : m_source(&source), m_data(new char[kFirstChunk]), m_capacity(kFirstChunk),
      m_delimiter(delimiter)
{
}

// Resumes inside an input: offset and line seed the record offsets and line numbers, no byte order
// mark is looked for, and the buffer starts at size bytes, kept between 1 and kChunk.
CsvReader::CsvReader(ByteSource& source, char delimiter, std::int64_t offset, std::int64_t line,
                     std::size_t size)
    : m_source(&source), m_data(new char[std::clamp<std::size_t>(size, 1, kChunk)]),
      m_capacity(std::clamp<std::size_t>(size, 1, kChunk)), m_consumed(offset),
      m_delimiter(delimiter), m_line(line), m_started(true)
{
}

// The text is copied whole and m_sourceEnded is set, so more() never reads; detectDelimiter's
// trials use this form.
CsvReader::CsvReader(std::string_view text, char delimiter)
    : m_sourceEnded(true), m_data(new char[std::max<std::size_t>(text.size(), 1)]),
      m_capacity(std::max<std::size_t>(text.size(), 1)), m_end(text.size()), m_delimiter(delimiter)
{
    std::memcpy(m_data.get(), text.data(), text.size());
}

bool CsvReader::more(CsvRecord& record)
{
    if (m_source == nullptr || m_sourceEnded)
        return false;
    // A record that has outgrown kLongestRecord is given up here: its fields are dropped and its
    // remaining bytes are read past without being kept, so the buffer need not grow to hold it.
    if (!m_skipping && m_pos - m_recordStart > kLongestRecord) {
        record.flag(CsvRecord::Problem::TooLong);
        record.m_fields.clear();
        m_skipping = true;
    }
    // Keep the record read so far; a record being read past is not kept.
    const std::size_t keepFrom = m_skipping ? m_pos : m_recordStart;
    std::memmove(m_data.get(), m_data.get() + keepFrom, m_end - keepFrom);
    m_consumed += static_cast<std::int64_t>(keepFrom);
    m_pos -= keepFrom;
    m_end -= keepFrom;
    m_recordStart = m_skipping ? m_pos : m_recordStart - keepFrom;
    // A record longer than half the buffer, or an input that fills it every time, gets room.
    if (m_capacity - m_end < std::min(kChunk / 2, m_capacity / 2 + 1) ||
        (m_filled && m_capacity < kChunk)) {
        const std::size_t capacity = std::max(m_capacity * 2, m_end + std::min(kChunk, m_capacity));
        std::unique_ptr<char[]> data(new char[capacity]);
        std::memcpy(data.get(), m_data.get(), m_end);
        m_data = std::move(data);
        m_capacity = capacity;
    }
    const std::size_t got = m_source->read(m_data.get() + m_end, m_capacity - m_end);
    // A read of 0 means the source ended or failed; m_sourceEnded then keeps more() from reading
    // again.
    m_filled = got == m_capacity - m_end;
    if (got == 0) {
        m_sourceEnded = true;
        return false;
    }
    m_end += got;
    return true;
}

void CsvReader::endField(CsvRecord& record, std::size_t begin, std::size_t end)
{
    // While skipping, nothing is recorded; once kMostFields fields are stored, each further field
    // only flags TooLong.
    if (m_skipping)
        return;
    if (m_fieldsDone) {
        record.flag(CsvRecord::Problem::TooLong);
        return;
    }
    record.m_fields.push_back(
        {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end - begin)});
    m_fieldsDone = record.m_fields.size() == kMostFields;
}

std::size_t CsvReader::findSpecial(const char* data, std::size_t from, std::size_t to) const
{
    // Eight bytes at a time, without a branch per byte: fields are short and the byte that
    // ends one would be mispredicted every time.
    if constexpr (std::endian::native == std::endian::little) {
        const auto delimiter = static_cast<unsigned char>(m_delimiter);
        // memcpy loads eight bytes at any alignment; on little-endian the first byte in memory is
        // the lowest, so countr_zero / 8 is the index of the earliest special byte.
        while (from + 8 <= to) {
            std::uint64_t word = 0;
            std::memcpy(&word, data + from, 8);
            const std::uint64_t hits = bytesEqual(word, '"') | bytesEqual(word, '\n') |
                                       bytesEqual(word, '\r') | bytesEqual(word, delimiter);
            if (hits != 0)
                return from + static_cast<std::size_t>(std::countr_zero(hits)) / 8;
            from += 8;
        }
    }
    while (from != to) {
        const char c = data[from];
        if (c == '"' || c == '\n' || c == '\r' || c == m_delimiter)
            return from;
        ++from;
    }
    return to;
}

void CsvReader::finish(CsvRecord& record)
{
    // A record held in memory whole is measured only at its end.
    if (!m_skipping && m_pos - m_recordStart > kLongestRecord) {
        record.flag(CsvRecord::Problem::TooLong);
        record.m_fields.clear();
    }
    // Set only now because more() may have moved or reallocated the buffer while the record was
    // read; field offsets count from this base.
    record.m_base = m_data.get() + m_recordStart;
}

bool CsvReader::next(CsvRecord& record)
{
    record.reset(m_line);
    m_skipping = false;
    m_fieldsDone = false;
    m_recordStart = m_pos;
    if (!m_started) {
        // Fills at least the three bytes of a UTF-8 byte order mark unless the input is shorter,
        // so the mark is not read into the first header field.
        while (m_end - m_pos < kByteOrderMark.size() && more(record)) {
        }
        m_started = true;
        if (std::string_view(m_data.get() + m_pos, m_end - m_pos).starts_with(kByteOrderMark))
            m_pos += kByteOrderMark.size();
        m_recordStart = m_pos;
    }
    // The previous record ended in "\r": a "\n" right after it completes the same line end, so
    // CRLF ends one line. It is looked for only now, refilling if needed, so the previous record
    // came back without reading ahead.
    if (m_skipLineFeed) {
        if (m_pos == m_end)
            more(record);
        m_skipLineFeed = false;
        if (m_pos < m_end && m_data[m_pos] == '\n')
            ++m_pos;
        m_recordStart = m_pos;
    }
    // An empty input, or one that ends right after a line end, gives no further record; a last
    // line without a line end still gives one.
    if (m_pos == m_end && !more(record))
        return false;
    record.m_offset = m_consumed + static_cast<std::int64_t>(m_pos);

    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    State state = State::FieldStart;
    // Offsets from the record's start, which moves when the buffer is refilled: where the
    // field's text begins, and where its next character goes (behind the reading position
    // once quotes have been taken out).
    std::size_t fieldBegin = m_pos - m_recordStart;
    std::size_t write = fieldBegin;
    for (;;) {
        if (m_pos == m_end) {
            if (!more(record)) {
                if (state == State::Quoted)
                    record.flag(CsvRecord::Problem::UnclosedQuote);
                endField(record, fieldBegin, write);
                finish(record);
                return true;
            }
            // While skipping, more() moved the record start to the reading position, so the field
            // offsets restart at 0.
            if (m_skipping)
                fieldBegin = write = m_pos - m_recordStart;
            continue;
        }
        // Recomputed on each pass because more() may move the buffer; everything below counts from
        // the record's start.
        char* const data = m_data.get() + m_recordStart;
        const std::size_t end = m_end - m_recordStart;
        std::size_t pos = m_pos - m_recordStart;
        // Moves the characters [from, to) to where the field's text goes.
        const auto keep = [&](std::size_t from, std::size_t to) {
            if (write != from && !m_fieldsDone)
                std::memmove(data + write, data + from, to - from);
            write += to - from;
        };
        const auto endRecord = [&](char lineEnd) {
            endField(record, fieldBegin, write);
            m_skipLineFeed = lineEnd == '\r';
            ++m_line;
            m_pos = m_recordStart + pos;
            finish(record);
        };

        switch (state) {
        case State::FieldStart:
            if (data[pos] == '"') {
                record.m_quoted = true;
                state = State::Quoted;
                fieldBegin = write = ++pos;
                break;
            }
            state = State::Unquoted;
            [[fallthrough]];
        case State::Unquoted: {
            // The common case: run to the next character that matters in one step.
            const std::size_t stop = findSpecial(data, pos, end);
            keep(pos, stop);
            pos = stop;
            if (pos == end)
                break;
            const char c = data[pos++];
            if (c == m_delimiter) {
                endField(record, fieldBegin, write);
                state = State::FieldStart;
                fieldBegin = write = pos;
            } else if (c == '\n' || c == '\r') {
                endRecord(c);
                return true;
            } else { // a quote inside the field
                record.flag(CsvRecord::Problem::StrayQuote);
                keep(pos - 1, pos);
            }
            break;
        }
        case State::Quoted: {
            const char* const found =
                static_cast<const char*>(std::memchr(data + pos, '"', end - pos));
            const std::size_t stop =
                found != nullptr ? static_cast<std::size_t>(found - data) : end;
            // Line breaks inside a quoted field count toward m_line, so the next record keeps the
            // number of its physical line.
            m_line += std::count(data + pos, data + stop, '\n');
            keep(pos, stop);
            pos = stop;
            if (pos != end) {
                ++pos;
                state = State::QuoteInQuoted;
            }
            break;
        }
        case State::QuoteInQuoted: {
            const char c = data[pos++];
            // Example: "a""b" gives a"b, the doubled quote keeping one.
            if (c == '"') {
                keep(pos - 1, pos);
                state = State::Quoted;
            } else if (c == m_delimiter) {
                endField(record, fieldBegin, write);
                state = State::FieldStart;
                fieldBegin = write = pos;
            } else if (c == '\n' || c == '\r') {
                endRecord(c);
                return true;
            } else {
                record.flag(CsvRecord::Problem::TextAfterQuote);
                keep(pos - 1, pos);
                state = State::Unquoted;
            }
            break;
        }
        }
        m_pos = m_recordStart + pos;
    }
}

} // namespace brovin::batch
