#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brovin::batch {

// The rows of one series as read from the file: its name, the date and severity texts of
// each row, its period, and why it cannot be computed if it cannot. The row storage is kept
// from series to series, so memory follows the longest series, not the file.
class Series
{
public:
    void start(std::string_view name, std::int64_t line);
    // A row that was read: its texts, exactly as written in the file.
    void addRow(std::string_view date, std::string_view severity);
    // A row that could not be read; only the first reason is kept for the result.
    void addUnreadableRow(std::string_view reason);
    // Marks the series as invalid input without adding a row.
    void reject(std::string_view reason);
    void setPeriod(int period) { period_ = period; }

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] std::int64_t firstLine() const { return firstLine_; }
    [[nodiscard]] std::size_t rows() const { return rows_; }
    [[nodiscard]] int period() const { return period_; }
    [[nodiscard]] bool readable() const { return problem_.empty(); }
    [[nodiscard]] const std::string& problem() const { return problem_; }
    [[nodiscard]] std::span<const std::string> dates() const { return {dates_.data(), rows_}; }
    [[nodiscard]] std::span<const std::string> severities() const
    {
        return {severities_.data(), rows_};
    }

private:
    void store(std::string_view date, std::string_view severity);

    std::string name_;
    std::int64_t firstLine_ = 0;
    std::size_t rows_ = 0;
    int period_ = 0;
    std::string problem_;
    std::vector<std::string> dates_;
    std::vector<std::string> severities_;
};

} // namespace brovin::batch
