#pragma once

#include "bytesource.h"
#include "csvrecord.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace brovin::batch {

// Reads CSV records (RFC 4180: quoted fields, doubled quotes, field separators and line breaks
// inside quotes, lines ending in CRLF, LF or a lone CR) one at a time, with ",", ";" or tab
// between fields. It holds one buffer: the record being read stays in it, and its fields are
// given as pieces of it, unquoted in place, so that reading copies nothing. A UTF-8 byte order
// mark at the start is skipped. Quoting faults do not stop the reading: the record is read as
// well as it can be and carries the problem, so that the caller can report that one line.
class CsvReader
{
public:
    // A line longer than this is not kept, and of a line with more fields only the first
    // kMostFields are (Problem::TooLong): it keeps the memory bounded whatever the input holds.
    static constexpr std::size_t kLongestRecord = 1 << 20;
    static constexpr std::size_t kMostFields = 10000;

    // Reads the source from where it stands; it must outlive the reader.
    explicit CsvReader(ByteSource& source, char delimiter = ',');
    // Reads again from a record inside the text: the source stands at the text offset
    // `offset`, which is on line `line`; `size` bytes or so are to be read.
    CsvReader(ByteSource& source, char delimiter, std::int64_t offset, std::int64_t line,
              std::size_t size);
    // Reads a copy of the text.
    explicit CsvReader(std::string_view text, char delimiter = ',');

    // Reads the next record into `record`; false at the end of the input.
    bool next(CsvRecord& record);

    // The line the reading has come to: where the next record starts, or, when the input
    // stopped inside a record, the line of its last character.
    [[nodiscard]] std::int64_t line() const { return m_line; }
    // Where the reading stands in the text: after the line end of the last record read.
    [[nodiscard]] std::int64_t offset() const
    {
        return m_consumed + static_cast<std::int64_t>(m_pos);
    }

private:
    // Reads more input behind what is unread, keeping the current record at the front of the
    // buffer; false at the end of the input.
    bool more(CsvRecord& record);
    void endField(CsvRecord& record, std::size_t begin, std::size_t end);
    void finish(CsvRecord& record);
    // The first byte in [from, to) that is the separator, a quote or a line break; `to` when
    // there is none.
    [[nodiscard]] std::size_t findSpecial(const char* data, std::size_t from, std::size_t to) const;

    ByteSource* m_source = nullptr;
    bool m_sourceEnded = false;
    bool m_filled = false; // the last read filled the buffer: the input is large
    std::unique_ptr<char[]> m_data;
    std::size_t m_capacity = 0;
    std::int64_t m_consumed = 0;   // the text offset of m_data[0]
    std::size_t m_recordStart = 0; // the current record's first byte in m_data
    std::size_t m_pos = 0;         // the next byte to read
    std::size_t m_end = 0;         // the end of what was read into m_data
    char m_delimiter;
    std::int64_t m_line = 1;
    bool m_skipLineFeed = false; // the last record ended with CR: an LF right after belongs to it
    bool m_started = false;
    bool m_skipping = false;   // the record is too long: it is read past, not kept
    bool m_fieldsDone = false; // the record has kMostFields fields: no more are kept
};

} // namespace brovin::batch
