#pragma once

#include "conversions.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brovin::batch {

// One row of a series as read: its line and what its date and severity cells hold. A row
// without a date or a severity is a missing assessment.
struct Assessment
{
    std::int64_t line = 0;
    bool hasDate = false;
    bool hasSeverity = false;
    CalendarDate date;
    std::int64_t day = 0;  // days since 1 January 1970
    double severity = 0.0; // percent, as given
};

// The rows of one series: its name, what each row holds, its date and severity as the window's
// lists would hold them, its period, and why it cannot be computed if it cannot. The storage is
// kept from series to series, so memory follows the longest series, not the file.
class Series
{
public:
    // ordinal: the series' place in the output, in the order the series were first seen.
    void start(std::string_view name, std::size_t ordinal, std::int64_t line);
    // A row that was read: what it holds and its texts as the window's lists would hold them.
    void addRow(const Assessment& row, std::string_view dateText, std::string_view severityText);
    // A row that could not be read; only the first reason is kept for the result.
    void addUnreadableRow(std::int64_t line, std::string_view reason);
    // Marks the series as invalid input without adding a row.
    void reject(std::string_view reason);
    // The period of the first row that names one: in days, that row's line and its text.
    void setPeriod(int period, std::int64_t line, std::string_view text)
    {
        m_period = period;
        m_periodLine = line;
        m_periodText.assign(text);
    }

    [[nodiscard]] const std::string& name() const { return m_name; }
    // The name is empty or blanks only: it names no series.
    [[nodiscard]] bool nameIsBlank() const { return m_nameIsBlank; }
    [[nodiscard]] std::size_t ordinal() const { return m_ordinal; }
    [[nodiscard]] std::int64_t firstLine() const { return m_firstLine; }
    [[nodiscard]] std::size_t rows() const { return m_rows; }
    // The period a row named, if any, and that row's line.
    [[nodiscard]] std::optional<int> period() const { return m_period; }
    [[nodiscard]] std::int64_t periodLine() const { return m_periodLine; }
    [[nodiscard]] const std::string& periodText() const { return m_periodText; }
    [[nodiscard]] bool readable() const { return m_problem.empty(); }
    [[nodiscard]] const std::string& problem() const { return m_problem; }
    [[nodiscard]] std::span<const Assessment> assessments() const
    {
        return {m_assessments.data(), m_rows};
    }
    [[nodiscard]] std::span<const std::string> dates() const { return {m_dates.data(), m_rows}; }
    [[nodiscard]] std::span<const std::string> severities() const
    {
        return {m_severities.data(), m_rows};
    }

private:
    void store(const Assessment& row, std::string_view date, std::string_view severity);

    std::string m_name;
    bool m_nameIsBlank = false;
    std::size_t m_ordinal = 0;
    std::int64_t m_firstLine = 0;
    std::size_t m_rows = 0;
    std::optional<int> m_period;
    std::int64_t m_periodLine = 0;
    std::string m_periodText;
    std::string m_problem;
    std::vector<Assessment> m_assessments;
    std::vector<std::string> m_dates;
    std::vector<std::string> m_severities;
};

} // namespace brovin::batch
