#pragma once

// The yield-loss calculation. From the assessment count, the tuber-formation period and the
// date and severity texts of the series it computes the Van der Plank rate of each interval,
// then the area under the disease progress curve (integrated along a logistic curve through
// each pair), the rates' mean weighted by interval length, and the yield loss. The window
// only feeds it texts and shows what it returns.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brovin {

enum class Outcome {
    Completed,  // every pair passed
    Incomplete, // a pair without a date or a positive severity: stop without a message
    DateError,  // the later date is not after the earlier one
    OrderError, // the later severity is below the earlier one (or has no logit)
};

struct Calculation
{
    Outcome outcome = Outcome::Completed;
    int pair = 0;              // the pair k (rows k and k+1) where the calculation stopped
    std::vector<double> rates; // the rate of each pair that passed, in order
    double area = 0.0;         // set when completed
    // When completed: the mean rate, or none when there is no interval (fewer than two
    // assessments), in which case the mean-rate box is emptied.
    std::optional<double> meanRate;
    // When completed: the yield loss in percent, or none when the period is not positive,
    // in which case the loss box keeps its text.
    std::optional<double> loss;
};

// The severity substitutions: an earlier 100 counts as 99.7, a later 100 as 99.8, and a later
// severity equal to the earlier one is raised by 0.01.
inline constexpr double kFullSeverity = 100.0;
inline constexpr double kFirstOfPairFull = 99.7;
inline constexpr double kSecondOfPairFull = 99.8;
inline constexpr double kEqualityStep = 0.01;

// The two severities of a pair as the calculation uses them, after the substitutions.
struct SeverityPair
{
    double earlier;
    double later;
};
[[nodiscard]] constexpr SeverityPair substituted(double earlier, double later)
{
    if (earlier == kFullSeverity)
        earlier = kFirstOfPairFull;
    if (later == kFullSeverity)
        later = kSecondOfPairFull;
    if (later - earlier == 0.0)
        later += kEqualityStep;
    return {earlier, later};
}

// count: the whole part of the count text; period: the whole part of the period text.
// Rows beyond the given texts count as never entered. A row counts as an assessment when its
// date text is a date and the leading number of its severity text is above 0.
[[nodiscard]] Calculation calculate(std::int64_t count, double period,
                                    std::span<const std::string> dates,
                                    std::span<const std::string> severities, int currentYear);

// An assessment as the calculation counts it: its day (days since 1 January 1970, see
// daySerial) and its severity in percent, above 0.
struct CountedAssessment
{
    std::int64_t day = 0;
    double severity = 0.0;
};

// The same calculation over rows already read, for callers that read the texts themselves:
// a row that does not count as an assessment is none. Rows beyond the span count as never
// entered.
[[nodiscard]] Calculation calculate(std::int64_t count, double period,
                                    std::span<const std::optional<CountedAssessment>> rows);

// The two messages, naming assessments pair + 1 and pair + 2.
[[nodiscard]] std::string dateErrorMessage(int pair);
[[nodiscard]] std::string orderErrorMessage(int pair);

// The message a finished calculation shows, if any.
[[nodiscard]] std::optional<std::string> messageFor(const Calculation& calculation);

} // namespace brovin
