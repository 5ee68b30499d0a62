#pragma once

#include "batchsettings.h"
#include "cells.h"
#include "columns.h"
#include "csvrecord.h"
#include "series.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace brovin::batch {

// Where a line or cell that cannot be read is reported: its line, its column (counted from 0)
// when one cell is at fault, and the reason.
using LineReport = std::function<void(std::int64_t line, std::optional<std::size_t> column,
                                      const std::string& reason)>;

// Reads the cells of one data line into its series: the date, the severity and the period,
// each read whole. A line or cell that cannot be read makes the series invalid input, with
// "line N, column C: reason" as its message.
class RowReader
{
public:
    RowReader(const Columns& columns, const NumberStyle& numbers, const BatchSettings& settings)
        : m_columns(columns), m_numbers(numbers), m_settings(settings)
    {
    }

    // report: told of a line that cannot be read; none when the line is read a second time.
    void read(const CsvRecord& record, Series& series, const LineReport* report) const;

private:
    void reject(Series& series, std::int64_t line, std::optional<std::size_t> column,
                const std::string& reason, const LineReport* report) const;

    Columns m_columns;
    NumberStyle m_numbers;
    BatchSettings m_settings;
    mutable int m_monthYear = 0; // the month last read, and the day count of its first day
    mutable int m_month = 0;
    mutable std::int64_t m_monthStart = 0;
};

} // namespace brovin::batch
