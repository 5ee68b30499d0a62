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
    [[nodiscard]] bool failed() const { return failed_; }
    // The system's error number when failed.
    [[nodiscard]] int error() const { return error_; }

private:
    bool refill();
    void append(CsvRecord& record, const char* begin, const char* end) const;
    void endField(CsvRecord& record) const;
    // The line ends with this character (CR or LF) after the record's last field.
    void endRecord(CsvRecord& record, char lineEnd);

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    const char* pos_ = nullptr;
    const char* end_ = nullptr;
    std::int64_t line_ = 1;
    bool skipLineFeed_ = false; // the last record ended with CR: an LF right after belongs to it
    bool started_ = false;
    bool failed_ = false;
    int error_ = 0;
};

} // namespace brovin::batch
