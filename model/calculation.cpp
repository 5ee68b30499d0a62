#include "calculation.h"

#include "conversions.h"
#include "format.h"

#include <algorithm>
#include <cmath>

namespace brovin {

namespace {

// A row counts as an assessment when its date text is a date and its severity is above 0.
std::optional<CountedAssessment> readRow(std::span<const std::string> dates,
                                         std::span<const std::string> severities, std::size_t row,
                                         int currentYear)
{
    if (row >= dates.size() || row >= severities.size())
        return std::nullopt;
    const auto date = readDate(dates[row], currentYear);
    if (!date)
        return std::nullopt;
    const double severity = leadingNumber(severities[row]);
    if (!(severity > 0.0))
        return std::nullopt;
    return CountedAssessment{daySerial(*date), severity};
}

// The calculation over rows given by readRow(row), which reads a row only when it is needed:
// the rows after the pair where the calculation stops are never read.
template <class ReadRow>
Calculation calculateRows(std::int64_t count, double period, std::size_t rowCount,
                          const ReadRow& readRow)
{
    Calculation result;
    double area = 0.0;
    double rateSum = 0.0;
    std::optional<CountedAssessment> first;
    std::optional<CountedAssessment> earlier;
    // Below two assessments there is no pair; testing first also keeps count - 1 from
    // overflowing for the lowest count a text can give (a pasted "-99999999999999999999").
    const std::int64_t pairs = count >= 2 ? count - 1 : 0;
    if (pairs > 0)
        result.rates.reserve(static_cast<std::size_t>(
            std::min<std::int64_t>(pairs, static_cast<std::int64_t>(rowCount))));
    for (std::int64_t k = 0; k < pairs; ++k) {
        const auto row = static_cast<std::size_t>(k);
        if (k == 0)
            earlier = readRow(0);
        const auto later = readRow(row + 1);
        const auto stop = [&](Outcome outcome) {
            result.outcome = outcome;
            result.pair = static_cast<int>(k);
            return result;
        };
        if (!earlier || !later)
            return stop(Outcome::Incomplete);
        const auto days = later->day - earlier->day;
        if (days <= 0)
            return stop(Outcome::DateError);
        const double dt = static_cast<double>(days);

        const auto [x1, x2] = substituted(earlier->severity, later->severity);
        // A severity at or above 100 after the substitutions has no logit: the pair cannot be
        // computed, and it is reported like a falling severity.
        if (x2 - x1 <= 0.0 || x2 >= kFullSeverity || x1 >= kFullSeverity)
            return stop(Outcome::OrderError);

        // The pair's area is dt * l1 / l2 with l1 = ln((100 - x1) / (100 - x2)) and l2 the
        // logit rise ln(x2 (100 - x1) / (x1 (100 - x2))). Written through the rise x2 - x1
        // (exact for close severities), both logarithms keep their digits when the severities
        // are nearly equal, where the quotients of the direct forms lie close to 1.
        const double rise = x2 - x1;
        const double l1 = std::log1p(rise / (kFullSeverity - x2));
        const double l2 = std::log1p(rise / x1) + l1;
        double piece = dt * l1 / l2;
        // Severities so close that the logit rise rounds to nothing: the curve is flat and
        // the limit of the integral is the share held for the whole interval.
        if (!std::isfinite(piece) || l2 == 0.0)
            piece = dt * x1 / kFullSeverity;
        area += piece;
        const double rate = l2 / dt;
        result.rates.push_back(rate);
        rateSum += rate * dt;

        if (k == 0)
            first = earlier;
        earlier = later;
    }

    result.outcome = Outcome::Completed;
    result.area = area;
    if (period > 0.0)
        result.loss = 100.0 * area / period;
    if (first && earlier) {
        const auto total = earlier->day - first->day;
        result.meanRate = rateSum / static_cast<double>(total);
    }
    return result;
}

} // namespace

Calculation calculate(std::int64_t count, double period, std::span<const std::string> dates,
                      std::span<const std::string> severities, int currentYear)
{
    return calculateRows(count, period, dates.size(), [&](std::size_t row) {
        return readRow(dates, severities, row, currentYear);
    });
}

Calculation calculate(std::int64_t count, double period,
                      std::span<const std::optional<CountedAssessment>> rows)
{
    return calculateRows(count, period, rows.size(),
                         [&](std::size_t row) -> std::optional<CountedAssessment> {
                             if (row < rows.size())
                                 return rows[row];
                             return std::nullopt;
                         });
}

std::string dateErrorMessage(int pair)
{
    return "Ошибка ввода Даты учетов(учеты №" + signedNumberText(pair + 1LL) + " и " +
           signedNumberText(pair + 2LL) + "). Соседние учеты должны различаться!";
}

std::string orderErrorMessage(int pair)
{
    return "Ошибка ввода данных (учеты №" + signedNumberText(pair + 1LL) + " и " +
           signedNumberText(pair + 2LL) + ").";
}

std::optional<std::string> messageFor(const Calculation& calculation)
{
    switch (calculation.outcome) {
    case Outcome::DateError:
        return dateErrorMessage(calculation.pair);
    case Outcome::OrderError:
        return orderErrorMessage(calculation.pair);
    case Outcome::Completed:
    case Outcome::Incomplete:
        break;
    }
    return std::nullopt;
}

} // namespace brovin
