#pragma once

#include "series.h"
#include "seriesresult.h"

#include <string>
#include <string_view>

namespace brovin::batch {

// The output: one CSV row per series under this header.
inline constexpr std::string_view kResultHeader =
    "series,assessments,status,area,mean_rate,loss,rates,message,audpc,raudpc,audps\n";

// Appends the text as one CSV field, quoted (quotes doubled) when it holds a comma, a quote
// or a line break.
void appendCsvField(std::string& out, std::string_view text);

// The row of a series: area, mean rate and loss when completed, the rates of the pairs that
// passed, the message, and the comparable areas when the series has them. Numbers in the
// program's patterns with ".", or in round-trip digits when precise.
void appendResultRow(std::string& out, const Series& series, const SeriesResult& result,
                     bool precise);

} // namespace brovin::batch
