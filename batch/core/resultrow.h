#pragma once

#include "calculation.h"
#include "series.h"

#include <string>
#include <string_view>

namespace brovin::batch {

// The output: one CSV row per series under this header.
inline constexpr std::string_view kResultHeader =
    "series,assessments,status,area,mean_rate,loss,rates,message\n";

// completed, incomplete, date-error or order-error.
[[nodiscard]] std::string_view statusText(Outcome outcome);

// Appends the text as one CSV field, quoted (quotes doubled) when it holds a comma, a quote
// or a line break.
void appendCsvField(std::string& out, std::string_view text);

// The row of a computed series: area, mean rate and loss when completed, the rates of the
// pairs that passed, and the program's message for the two errors. Numbers in the program's
// patterns with ".", or in round-trip digits when precise.
void appendResultRow(std::string& out, const Series& series, const Calculation& calculation,
                     bool precise);

// The row of a series that could not be read: invalid-input and the first reason.
void appendInvalidRow(std::string& out, const Series& series);

} // namespace brovin::batch
