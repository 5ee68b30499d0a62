/*
 * Fills one reusable series row by row. start resets the counts and texts but keeps the vectors,
 * and store overwrites the slots left by an earlier series before it appends, so the spans cover
 * only the first m_rows entries.
 */
#include "series.h"

#include "text.h"

namespace brovin::batch {

void Series::start(std::string_view name, std::size_t ordinal, std::int64_t line)
{
    m_name.assign(name);
    m_nameIsBlank = trimmedCell(name).empty();
    m_ordinal = ordinal;
    m_firstLine = line;
    m_rows = 0;
    m_period.reset();
    m_periodLine = 0;
    m_periodText.clear();
    m_problem.clear();
}

void Series::store(const Assessment& row, std::string_view date, std::string_view severity)
{
    // The vectors only grow once this series has more rows than any earlier one; below that, the
    // earlier series' slot is overwritten.
    if (m_rows == m_dates.size()) {
        m_assessments.push_back(row);
        m_dates.emplace_back(date);
        m_severities.emplace_back(severity);
    } else {
        m_assessments[m_rows] = row;
        m_dates[m_rows].assign(date); // reuses the string's storage
        m_severities[m_rows].assign(severity);
    }
    ++m_rows;
}

void Series::addRow(const Assessment& row, std::string_view dateText, std::string_view severityText)
{
    store(row, dateText, severityText);
}

void Series::addUnreadableRow(std::int64_t line, std::string_view reason)
{
    Assessment row;
    row.line = line;
    // The unreadable row has no date, no severity and empty texts, so it still counts in rows().
    store(row, {}, {});
    reject(reason);
}

void Series::reject(std::string_view reason)
{
    if (m_problem.empty())
        m_problem.assign(reason);
}

} // namespace brovin::batch
