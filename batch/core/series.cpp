#include "series.h"

namespace brovin::batch {

void Series::start(std::string_view name, std::int64_t line)
{
    name_.assign(name);
    firstLine_ = line;
    rows_ = 0;
    period_ = 0;
    problem_.clear();
}

void Series::store(std::string_view date, std::string_view severity)
{
    if (rows_ == dates_.size()) {
        dates_.emplace_back(date);
        severities_.emplace_back(severity);
    } else {
        dates_[rows_].assign(date); // reuses the string's storage
        severities_[rows_].assign(severity);
    }
    ++rows_;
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
    if (problem_.empty())
        problem_.assign(reason);
}

} // namespace brovin::batch
