#include "csvreader.h"

#include <algorithm>
#include <cerrno>

namespace brovin::batch {

namespace {

constexpr std::size_t kBufferSize = 1 << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

CsvReader::CsvReader(std::FILE* file) : m_file(file), m_buffer(kBufferSize) {}

CsvReader::CsvReader(std::string_view text) : m_pos(text.data()), m_end(text.data() + text.size())
{
}

bool CsvReader::refill()
{
    if (m_file == nullptr || m_failed)
        return false;
    const std::size_t got = std::fread(m_buffer.data(), 1, m_buffer.size(), m_file);
    if (got == 0) {
        m_failed = std::ferror(m_file) != 0;
        m_error = m_failed ? errno : 0;
        return false;
    }
    m_pos = m_buffer.data();
    m_end = m_pos + got;
    return true;
}

void CsvReader::append(CsvRecord& record, const char* begin, const char* end) const
{
    const auto length = static_cast<std::size_t>(end - begin);
    if (record.m_data.size() + length > kLongestRecord) {
        record.flag(CsvRecord::Problem::TooLong);
        return;
    }
    record.m_data.append(begin, length);
}

void CsvReader::endRecord(CsvRecord& record, char lineEnd)
{
    m_skipLineFeed = lineEnd == '\r';
    ++m_line;
    endField(record);
}

void CsvReader::endField(CsvRecord& record) const
{
    if (record.m_ends.size() == kMostFields) {
        record.flag(CsvRecord::Problem::TooLong);
        return;
    }
    record.m_ends.push_back(record.m_data.size());
}

bool CsvReader::next(CsvRecord& record)
{
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    State state = State::FieldStart;
    bool any = false; // a character of this record was read
    record.reset(m_line);

    for (;;) {
        if (m_pos == m_end && !refill()) {
            if (!any)
                return false;
            if (state == State::Quoted)
                record.flag(CsvRecord::Problem::UnclosedQuote);
            endField(record);
            return true;
        }
        if (!m_started) {
            m_started = true;
            if (std::string_view(m_pos, static_cast<std::size_t>(m_end - m_pos))
                    .starts_with(kByteOrderMark))
                m_pos += kByteOrderMark.size();
            continue;
        }
        if (m_skipLineFeed) {
            m_skipLineFeed = false;
            if (*m_pos == '\n') {
                ++m_pos;
                continue;
            }
        }
        any = true;

        if (state == State::Unquoted) {
            // The common case: run to the next character that matters in one step.
            const char* stop = m_pos;
            while (stop != m_end && *stop != ',' && *stop != '\n' && *stop != '\r' && *stop != '"')
                ++stop;
            append(record, m_pos, stop);
            m_pos = stop;
            if (m_pos == m_end)
                continue;
        } else if (state == State::Quoted) {
            const char* stop = std::find(m_pos, m_end, '"');
            m_line += std::count(m_pos, stop, '\n');
            append(record, m_pos, stop);
            m_pos = stop;
            if (m_pos == m_end)
                continue;
        }

        const char c = *m_pos++;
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
                    record.m_quoted = true;
                    state = State::Quoted;
                } else {
                    record.flag(CsvRecord::Problem::StrayQuote);
                    append(record, m_pos - 1, m_pos);
                }
            } else {
                append(record, m_pos - 1, m_pos);
                state = State::Unquoted;
            }
            break;
        case State::Quoted: // the character is the quote the scan stopped at
            state = State::QuoteInQuoted;
            break;
        case State::QuoteInQuoted:
            if (c == '"') {
                append(record, m_pos - 1, m_pos);
                state = State::Quoted;
            } else if (c == ',') {
                endField(record);
                state = State::FieldStart;
            } else if (c == '\n' || c == '\r') {
                endRecord(record, c);
                return true;
            } else {
                record.flag(CsvRecord::Problem::TextAfterQuote);
                append(record, m_pos - 1, m_pos);
                state = State::Unquoted;
            }
            break;
        }
    }
}

} // namespace brovin::batch
