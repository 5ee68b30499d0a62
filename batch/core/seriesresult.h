#pragma once

#include "calculation.h"
#include "series.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brovin::batch {

enum class Status {
    Completed,
    Incomplete,        // a missing date or severity: the pairs before it are given
    DateError,         // the dates do not increase
    OrderError,        // the severities do not rise (after the substitutions)
    TooFewAssessments, // a single assessment: there is no interval to compute
    InvalidInput,      // some line or cell of the series could not be read
};

// completed, incomplete, date-error, order-error, too-few-assessments or invalid-input.
[[nodiscard]] std::string_view statusText(Status status);

// The areas published work and the R packages (agricolae, epifitter) report, on the
// severities as given, without the calculation's substitutions.
struct Comparability
{
    double audpc = 0.0;  // trapezoids, in %·days
    double raudpc = 0.0; // audpc over 100 × the time from the first to the last assessment
    double audps = 0.0;  // the area under the disease progress stairs, in %·days
};

// For two or more assessments, each with a date and a severity, the dates increasing.
[[nodiscard]] std::optional<Comparability> comparabilityOf(std::span<const Assessment> assessments);

// What a series comes to, and what is said about it.
struct SeriesResult
{
    Status status = Status::Completed;
    Calculation calculation; // the program's calculation, when the series got that far
    std::optional<Comparability> comparability;
    int period = 0;      // the tuber-formation period the loss is computed with
    std::string message; // the message column
    // A report for standard error, naming the lines of a date or order error.
    std::int64_t reportLine = 0;
    std::string report;
};

// defaultPeriod: for a series whose rows name no period.
[[nodiscard]] SeriesResult evaluate(const Series& series, int defaultPeriod);

} // namespace brovin::batch
