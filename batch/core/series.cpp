#include "series.h"

namespace brovin::batch {

void Series::start(std::string_view name, std::int64_t line)
{
    m_name.assign(name);
    m_firstLine = line;
    m_rows = 0;
    m_period = 0;
    m_problem.clear();
}

void Series::store(std::string_view date, std::string_view severity)
{
    if (m_rows == m_dates.size()) {
        m_dates.emplace_back(date);
        m_severities.emplace_back(severity);
    } else {
        m_dates[m_rows].assign(date); // reuses the string's storage
        m_severities[m_rows].assign(severity);
    }
    ++m_rows;
}

void Series::addRow(std::string_view date, std::string_view severity)
{
    store(date, severity);
}

void Series::addUnreadableRow(std::string_view reason)
{
    store({}, {});
    reject(reason);
}

void Series::reject(std::string_view reason)
{
    if (m_problem.empty())
        m_problem.assign(reason);
}

} // namespace brovin::batch
