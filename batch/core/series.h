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
    void setPeriod(int period) { m_period = period; }

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] std::int64_t firstLine() const { return m_firstLine; }
    [[nodiscard]] std::size_t rows() const { return m_rows; }
    [[nodiscard]] int period() const { return m_period; }
    [[nodiscard]] bool readable() const { return m_problem.empty(); }
    [[nodiscard]] const std::string& problem() const { return m_problem; }
    [[nodiscard]] std::span<const std::string> dates() const { return {m_dates.data(), m_rows}; }
    [[nodiscard]] std::span<const std::string> severities() const
    {
        return {m_severities.data(), m_rows};
    }

private:
    void store(std::string_view date, std::string_view severity);

    std::string m_name;
    std::int64_t m_firstLine = 0;
    std::size_t m_rows = 0;
    int m_period = 0;
    std::string m_problem;
    std::vector<std::string> m_dates;
    std::vector<std::string> m_severities;
};

} // namespace brovin::batch
