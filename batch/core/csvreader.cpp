#include "csvreader.h"

#include <algorithm>
#include <cerrno>

namespace brovin::batch {

namespace {

constexpr std::size_t kBufferSize = 1 << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

CsvReader::CsvReader(std::FILE* file) : file_(file), buffer_(kBufferSize) {}

CsvReader::CsvReader(std::string_view text) : pos_(text.data()), end_(text.data() + text.size()) {}

bool CsvReader::refill()
{
    if (file_ == nullptr || failed_)
        return false;
    const std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    if (got == 0) {
        failed_ = std::ferror(file_) != 0;
        error_ = failed_ ? errno : 0;
        return false;
    }
    pos_ = buffer_.data();
    end_ = pos_ + got;
    return true;
}

void CsvReader::append(CsvRecord& record, const char* begin, const char* end) const
{
    const auto length = static_cast<std::size_t>(end - begin);
    if (record.data_.size() + length > kLongestRecord) {
        record.flag(CsvRecord::Problem::TooLong);
        return;
    }
    record.data_.append(begin, length);
}

void CsvReader::endRecord(CsvRecord& record, char lineEnd)
{
    skipLineFeed_ = lineEnd == '\r';
    ++line_;
    endField(record);
}

void CsvReader::endField(CsvRecord& record) const
{
    if (record.ends_.size() == kMostFields) {
        record.flag(CsvRecord::Problem::TooLong);
        return;
    }
    record.ends_.push_back(record.data_.size());
}

bool CsvReader::next(CsvRecord& record)
{
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    State state = State::FieldStart;
    bool any = false; // a character of this record was read
    record.reset(line_);

    for (;;) {
        if (pos_ == end_ && !refill()) {
            if (!any)
                return false;
            if (state == State::Quoted)
                record.flag(CsvRecord::Problem::UnclosedQuote);
            endField(record);
            return true;
        }
        if (!started_) {
            started_ = true;
            if (std::string_view(pos_, static_cast<std::size_t>(end_ - pos_))
                    .starts_with(kByteOrderMark))
                pos_ += kByteOrderMark.size();
            continue;
        }
        if (skipLineFeed_) {
            skipLineFeed_ = false;
            if (*pos_ == '\n') {
                ++pos_;
                continue;
            }
        }
        any = true;

        if (state == State::Unquoted) {
            // The common case: run to the next character that matters in one step.
            const char* stop = pos_;
            while (stop != end_ && *stop != ',' && *stop != '\n' && *stop != '\r' && *stop != '"')
                ++stop;
            append(record, pos_, stop);
            pos_ = stop;
            if (pos_ == end_)
                continue;
        } else if (state == State::Quoted) {
            const char* stop = std::find(pos_, end_, '"');
            line_ += std::count(pos_, stop, '\n');
            append(record, pos_, stop);
            pos_ = stop;
            if (pos_ == end_)
                continue;
        }

        const char c = *pos_++;
        switch (state) {
        case State::FieldStart:
        case State::Unquoted:
            if (c == ',') {
                endField(record);
                state = State::FieldStart;
            } else if (c == '\n' || c == '\r') {
                endRecord(record, c);
                return true;
            } else if (c == '"') {
                if (state == State::FieldStart) {
                    record.quoted_ = true;
                    state = State::Quoted;
                } else {
                    record.flag(CsvRecord::Problem::StrayQuote);
                    append(record, pos_ - 1, pos_);
                }
            } else {
                append(record, pos_ - 1, pos_);
                state = State::Unquoted;
            }
            break;
        case State::Quoted: // the character is the quote the scan stopped at
            state = State::QuoteInQuoted;
            break;
        case State::QuoteInQuoted:
            if (c == '"') {
                append(record, pos_ - 1, pos_);
                state = State::Quoted;
            } else if (c == ',') {
                endField(record);
                state = State::FieldStart;
            } else if (c == '\n' || c == '\r') {
                endRecord(record, c);
                return true;
            } else {
                record.flag(CsvRecord::Problem::TextAfterQuote);
                append(record, pos_ - 1, pos_);
                state = State::Unquoted;
            }
            break;
        }
    }
}

} // namespace brovin::batch
