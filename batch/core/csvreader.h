#pragma once

#include "csvrecord.h"

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

namespace brovin::batch {

// Reads CSV records (RFC 4180: quoted fields, doubled quotes, commas and line breaks inside
// quotes, lines ending in CRLF, LF or a lone CR) one at a time from a file or from text in
// memory, holding only one buffer and the current record. A UTF-8 byte order mark at the
// start is skipped. Quoting faults do not stop the reading: the record is read as well as it
// can be and carries the problem, so that the caller can report that one line.
class CsvReader
{
public:
    // A line longer than this, or with more fields, is not read in full (Problem::TooLong):
    // it keeps the memory bounded whatever the input holds.
    static constexpr std::size_t kLongestRecord = 1 << 20;
    static constexpr std::size_t kMostFields = 10000;

    explicit CsvReader(std::FILE* file);       // not owned, read from its current position
    explicit CsvReader(std::string_view text); // not copied: must outlive the reader

    // Reads the next record into `record`; false at the end of the input.
    bool next(CsvRecord& record);

    // The file could not be read (an error other than its end).
    [[nodiscard]] bool failed() const { return m_failed; }
    // The system's error number when failed.
    [[nodiscard]] int error() const { return m_error; }

private:
    bool refill();
    void append(CsvRecord& record, const char* begin, const char* end) const;
    void endField(CsvRecord& record) const;
    // The line ends with this character (CR or LF) after the record's last field.
    void endRecord(CsvRecord& record, char lineEnd);

    std::FILE* m_file = nullptr;
    std::vector<char> m_buffer;
    const char* m_pos = nullptr;
    const char* m_end = nullptr;
    std::int64_t m_line = 1;
    bool m_skipLineFeed = false; // the last record ended with CR: an LF right after belongs to it
    bool m_started = false;
    bool m_failed = false;
    int m_error = 0;
};

} // namespace brovin::batch
