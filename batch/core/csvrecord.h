#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brovin::batch {

// One record of a CSV file as CsvReader read it: its fields, the line it starts on and the
// first thing wrong with its quoting, if any. The storage is reused from record to record.
class CsvRecord
{
public:
    enum class Problem {
        None,
        StrayQuote,     // a quote inside a field that does not start with one
        TextAfterQuote, // characters between a closing quote and the next comma
        UnclosedQuote,  // the input ends inside a quoted field
        TooLong,        // more characters or fields than any sensible line holds
    };

    [[nodiscard]] std::size_t size() const { return m_ends.size(); }
    [[nodiscard]] std::string_view field(std::size_t index) const
    {
        const std::size_t begin = index == 0 ? 0 : m_ends[index - 1];
        return std::string_view(m_data).substr(begin, m_ends[index] - begin);
    }
    [[nodiscard]] std::int64_t line() const { return m_line; }
    [[nodiscard]] Problem problem() const { return m_problem; }
    // A line without a single character: it holds no data.
    [[nodiscard]] bool isBlankLine() const
    {
        return m_ends.size() == 1 && m_ends[0] == 0 && !m_quoted;
    }

private:
    friend class CsvReader;

    void reset(std::int64_t line)
    {
        m_data.clear();
        m_ends.clear();
        m_line = line;
        m_problem = Problem::None;
        m_quoted = false;
    }
    void flag(Problem problem)
    {
        if (m_problem == Problem::None)
            m_problem = problem;
    }

    std::string m_data;              // the fields' characters, one after another
    std::vector<std::size_t> m_ends; // where each field ends in m_data
    std::int64_t m_line = 0;
    Problem m_problem = Problem::None;
    bool m_quoted = false; // some field was quoted: "" alone is not a blank line
};

// A short English description of a quoting problem, for the error report.
[[nodiscard]] std::string_view describe(CsvRecord::Problem problem);

} // namespace brovin::batch
