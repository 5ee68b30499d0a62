#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace brovin::batch {

// One record of a CSV file as CsvReader read it: its fields, the line it starts on and the
// first thing wrong with it, if any. The fields point into the reader's buffer: they hold until
// the reader reads the next record.
class CsvRecord
{
public:
    enum class Problem {
        None,
        StrayQuote,     // a quote inside a field that does not start with one
        TextAfterQuote, // characters between a closing quote and the next field separator
        UnclosedQuote,  // the input ends inside a quoted field
        TooLong,        // more characters or fields than any sensible line holds: none is kept
    };

    [[nodiscard]] std::size_t size() const { return m_fields.size(); }
    [[nodiscard]] std::string_view field(std::size_t index) const
    {
        const Span& span = m_fields[index];
        return {m_base + span.begin, span.length};
    }
    [[nodiscard]] std::int64_t line() const { return m_line; }
    // Where the record starts in the text, in bytes from its first.
    [[nodiscard]] std::int64_t offset() const { return m_offset; }
    [[nodiscard]] Problem problem() const { return m_problem; }
    // A line without a single character: it holds no data.
    [[nodiscard]] bool isBlankLine() const
    {
        return m_problem == Problem::None && m_fields.size() == 1 && m_fields[0].length == 0 &&
               !m_quoted;
    }

private:
    friend class CsvReader;

    struct Span
    {
        std::uint32_t begin; // from m_base
        std::uint32_t length;
    };

    void reset(std::int64_t line)
    {
        m_fields.clear();
        m_line = line;
        m_problem = Problem::None;
        m_quoted = false;
    }
    void flag(Problem problem)
    {
        if (m_problem == Problem::None)
            m_problem = problem;
    }

    const char* m_base = nullptr;
    std::vector<Span> m_fields;
    std::int64_t m_line = 0;
    std::int64_t m_offset = 0;
    Problem m_problem = Problem::None;
    bool m_quoted = false; // some field was quoted: "" alone is not a blank line
};

// A short English description of a record's problem, for the error report.
[[nodiscard]] std::string_view describe(CsvRecord::Problem problem);

} // namespace brovin::batch
