/*
 * Turns a gathered series into its result. evaluate checks readability first, then missing cells
 * and the row count, then runs the program's calculation on the counted rows and maps its outcome
 * to a status, a message and, for date and order errors, a report naming the lines.
 * comparabilityOf computes the trapezoid and stairs areas on the severities as given,
 * independently of that outcome.
 */
#include "seriesresult.h"

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

namespace brovin::batch {

namespace {

// A number in a message: up to ten significant digits, so that 20 + 0.01 reads as 20.01.
std::string shortNumber(double value)
{
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.10g", value);
    return buffer.data();
}

std::string missingMessage(const Assessment& row)
{
    // Names what the row lacks: both cells, the date only, or else the severity. It is only called
    // for a row that lacks one.
    const char* what = !row.hasDate && !row.hasSeverity ? "no date and no severity"
                       : !row.hasDate                   ? "no date"
                                                        : "no severity";
    return "line " + std::to_string(row.line) + ": " + what;
}

} // namespace

std::string_view statusText(Status status)
{
    switch (status) {
    case Status::Completed:
        return "completed";
    case Status::Incomplete:
        return "incomplete";
    case Status::DateError:
        return "date-error";
    case Status::OrderError:
        return "order-error";
    case Status::TooFewAssessments:
        return "too-few-assessments";
    case Status::InvalidInput:
        return "invalid-input";
    }
    // Reached only for a value outside the enumerators, and then gives an empty view.
    return {};
}

std::optional<Comparability> comparabilityOf(std::span<const Assessment> assessments)
{
    if (assessments.size() < 2)
        return std::nullopt;
    for (std::size_t k = 0; k < assessments.size(); ++k) {
        const Assessment& row = assessments[k];
        // A missing cell or a day not after the one before gives no areas, so span below is always
        // positive.
        if (!row.hasDate || !row.hasSeverity || (k > 0 && row.day <= assessments[k - 1].day))
            return std::nullopt;
    }
    Comparability result;
    for (std::size_t k = 0; k + 1 < assessments.size(); ++k) {
        const Assessment& a = assessments[k];
        const Assessment& b = assessments[k + 1];
        // Each interval adds its mean severity times its days. For example, day 0 at 10 and day 7
        // at 30 add (10 + 30) / 2 × 7 = 140.
        result.audpc += (a.severity + b.severity) / 2.0 * static_cast<double>(b.day - a.day);
    }
    const Assessment& first = assessments.front();
    const Assessment& last = assessments.back();
    // For that pair, raudpc = 140 / (100 × 7) = 0.2 and audps = 140 + (10 + 30) / 2 × 7 / 1 = 280.
    const auto span = static_cast<double>(last.day - first.day);
    result.raudpc = result.audpc / (100.0 * span);
    // The stairs: each assessment holds for one mean interval around it, so the area is the
    // trapezoids' plus half a mean interval at each end.
    result.audps = result.audpc + (first.severity + last.severity) / 2.0 * span /
                                      static_cast<double>(assessments.size() - 1);
    return result;
}

SeriesResult evaluate(const Series& series, int defaultPeriod)
{
    SeriesResult result;
    // The period is set before any check, so an invalid or incomplete series still reports the
    // period it would use.
    result.period = series.period().value_or(defaultPeriod);
    if (!series.readable()) {
        result.status = Status::InvalidInput;
        result.message = series.problem();
        return result;
    }
    const auto rows = series.assessments();
    const Assessment* missing = nullptr;
    // The first row lacking a cell is the one the messages name.
    for (const Assessment& row : rows) {
        if (!row.hasDate || !row.hasSeverity) {
            missing = &row;
            break;
        }
    }
    // With fewer than two rows, a missing cell outranks the count: a lone row without a severity
    // is incomplete, a lone full row is too few. An empty series also gets too few.
    if (rows.size() < 2) {
        result.status = missing ? Status::Incomplete : Status::TooFewAssessments;
        result.message = missing ? missingMessage(*missing)
                                 : "a single assessment: the calculation needs two or more";
        return result;
    }

    // The rows as the calculation counts them; a severity of 0 counts as 0.01, as the window's
    // severity prompt stores it.
    std::vector<std::optional<CountedAssessment>> counted(rows.size());
    // Rows with a missing cell stay empty optionals and are passed to calculate as they stand.
    // Rows with a date and a severity of 0 are counted at 0.01.
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (rows[k].hasDate && rows[k].hasSeverity)
            counted[k] =
                CountedAssessment{rows[k].day, rows[k].severity == 0.0 ? 0.01 : rows[k].severity};
    result.calculation = calculate(static_cast<std::int64_t>(rows.size()), result.period, counted);
    // The areas are computed whatever the outcome, and are empty whenever a cell is missing or a
    // date does not increase.
    result.comparability = comparabilityOf(rows);
    const Calculation& calculation = result.calculation;
    // pair is the first row of the failing pair. It is used only in the date and order cases, the
    // only ones that reach the code after the switch.
    const auto pair = static_cast<std::size_t>(calculation.pair);
    switch (calculation.outcome) {
    case Outcome::Completed:
        result.status = Status::Completed;
        return result;
    case Outcome::Incomplete:
        result.status = Status::Incomplete;
        result.message = missing ? missingMessage(*missing) : std::string();
        return result;
    case Outcome::DateError:
        result.status = Status::DateError;
        result.report = "the dates on lines " + std::to_string(rows[pair].line) + " and " +
                        std::to_string(rows[pair + 1].line) + " (" + series.dates()[pair] +
                        ", then " + series.dates()[pair + 1] + ") do not increase";
        break;
    case Outcome::OrderError: {
        result.status = Status::OrderError;
        const double earlier = rows[pair].severity;
        const double later = rows[pair + 1].severity;
        result.report = "the severities on lines " + std::to_string(rows[pair].line) + " and " +
                        std::to_string(rows[pair + 1].line) + " (" + shortNumber(earlier) +
                        ", then " + shortNumber(later);
        // A severity of 0 counts as 0.01, as the window's severity prompt has it.
        const auto [x1, x2] =
            substituted(earlier == 0.0 ? 0.01 : earlier, later == 0.0 ? 0.01 : later);
        // The counted pair and the rule about 100 appear only when the 0.01 rule or the
        // substitution changed a value, so the report shows why equal-looking severities failed.
        if (x1 != earlier || x2 != later)
            result.report += ", counted as " + shortNumber(x1) + " and " + shortNumber(x2) +
                             ") do not rise below 100";
        else
            result.report += ") do not rise";
        break;
    }
    }
    // Date and order errors end here: the report is tied to the later line of the pair, and the
    // message is the calculation's own, or empty when it gives none.
    result.reportLine = rows[pair + 1].line;
    result.message = messageFor(calculation).value_or(std::string());
    return result;
}

} // namespace brovin::batch
