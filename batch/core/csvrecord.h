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

    [[nodiscard]] std::size_t size() const { return ends_.size(); }
    [[nodiscard]] std::string_view field(std::size_t index) const
    {
        const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
        return std::string_view(data_).substr(begin, ends_[index] - begin);
    }
    [[nodiscard]] std::int64_t line() const { return line_; }
    [[nodiscard]] Problem problem() const { return problem_; }
    // A line without a single character: it holds no data.
    [[nodiscard]] bool isBlankLine() const
    {
        return ends_.size() == 1 && ends_[0] == 0 && !quoted_;
    }

private:
    friend class CsvReader;

    void reset(std::int64_t line)
    {
        data_.clear();
        ends_.clear();
        line_ = line;
        problem_ = Problem::None;
        quoted_ = false;
    }
    void flag(Problem problem)
    {
        if (problem_ == Problem::None)
            problem_ = problem;
    }

    std::string data_;              // the fields' characters, one after another
    std::vector<std::size_t> ends_; // where each field ends in data_
    std::int64_t line_ = 0;
    Problem problem_ = Problem::None;
    bool quoted_ = false; // some field was quoted: "" alone is not a blank line
};

// A short English description of a quoting problem, for the error report.
[[nodiscard]] std::string_view describe(CsvRecord::Problem problem);

} // namespace brovin::batch
