// The calculation computes each pair's area and logit rise through the rise x2 - x1 with
// log1p, so that nearly equal severities keep their digits. The window shows the results
// rounded to its patterns, and those must read exactly as they did with the direct forms
// ln((100 - x1) / (100 - x2)) and ln(x2 (100 - x1) / (x1 (100 - x2))) and the rate as the
// difference of the two logits. This test keeps the direct forms as the reference and checks
// many random series, typed as a user types them, against it.

#include "calculation.h"
#include "format.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace brovin;

namespace {

constexpr int kYear = 2025; // a common year: day d of it is written as day.month

// The window's texts of a result: the rates, the area, the mean rate and the loss.
struct Shown
{
    Outcome outcome = Outcome::Completed;
    std::vector<std::string> rates;
    std::string area;
    std::string meanRate;
    std::string loss;

    friend bool operator==(const Shown&, const Shown&) = default;
};

// The calculation of a series as it was computed with the direct forms. Days count from the
// first assessment; severities are above 0.
Shown directForms(const std::vector<int>& days, const std::vector<double>& severities,
                  double period)
{
    const auto logit = [](double x) { return std::log(x / (kFullSeverity - x)); };
    Shown shown;
    double area = 0.0;
    double rateSum = 0.0;
    for (std::size_t k = 0; k + 1 < days.size(); ++k) {
        const double dt = days[k + 1] - days[k];
        const auto [x1, x2] = substituted(severities[k], severities[k + 1]);
        if (x2 - x1 <= 0.0 || x2 >= kFullSeverity || x1 >= kFullSeverity) {
            shown.outcome = Outcome::OrderError;
            return shown;
        }
        const double l1 = std::log((kFullSeverity - x1) / (kFullSeverity - x2));
        const double l2 = std::log(x2 * (kFullSeverity - x1) / (x1 * (kFullSeverity - x2)));
        double piece = dt * l1 / l2;
        if (!std::isfinite(piece) || l2 == 0.0)
            piece = dt * x1 / kFullSeverity;
        area += piece;
        const double rate = (logit(x2) - logit(x1)) / dt;
        shown.rates.push_back(formatNumber(rate, Pattern::Rate));
        rateSum += rate * dt;
    }
    shown.area = formatNumber(area, Pattern::Area);
    shown.meanRate = formatNumber(rateSum / (days.back() - days.front()), Pattern::Rate);
    shown.loss = formatNumber(100.0 * area / period, Pattern::Loss);
    return shown;
}

Shown calculated(const std::vector<int>& days, const std::vector<std::string>& severities,
                 double period)
{
    std::vector<std::string> dates;
    for (const int day : days) {
        // day.month of the day-th day of the year (1 January is day 0).
        static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        int month = 0;
        int rest = day;
        while (rest >= kMonthDays[month])
            rest -= kMonthDays[month++];
        dates.push_back(std::to_string(rest + 1) + "." + std::to_string(month + 1));
    }
    const Calculation c =
        calculate(static_cast<std::int64_t>(days.size()), period, dates, severities, kYear);
    Shown shown;
    shown.outcome = c.outcome;
    if (c.outcome != Outcome::Completed)
        return shown;
    for (const double rate : c.rates)
        shown.rates.push_back(formatNumber(rate, Pattern::Rate));
    shown.area = formatNumber(c.area, Pattern::Area);
    shown.meanRate = c.meanRate ? formatNumber(*c.meanRate, Pattern::Rate) : std::string();
    shown.loss = c.loss ? formatNumber(*c.loss, Pattern::Loss) : std::string();
    return shown;
}

// A severity as a user types it, rising: up to six decimals, sometimes 100, sometimes the same
// as the one before or a hair above it.
std::string typedSeverity(std::mt19937_64& random, const std::string& before)
{
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    if (!before.empty() && kind == 0)
        return before;
    if (kind == 1)
        return "100";
    const int decimals = std::uniform_int_distribution<int>(0, 6)(random);
    const double low = before.empty() ? 0.0 : std::stod(before); // mostly rising
    double value = std::uniform_real_distribution<double>(low, 100.0)(random);
    if (!before.empty() && kind == 2)
        value = low + std::pow(10.0, -decimals); // nearly equal
    std::string text = std::to_string(value);    // six decimals
    text.resize(text.size() - static_cast<std::size_t>(6 - decimals));
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

class TestRoundedResults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAsTheDirectForms();
};

void TestRoundedResults::sameAsTheDirectForms()
{
    std::mt19937_64 random(20250612);
    int compared = 0;
    for (int series = 0; series < 100000; ++series) {
        const int count = std::uniform_int_distribution<int>(2, 12)(random);
        std::vector<int> days{std::uniform_int_distribution<int>(0, 30)(random)};
        std::vector<std::string> texts{typedSeverity(random, {})};
        for (int k = 1; k < count; ++k) {
            days.push_back(days.back() + std::uniform_int_distribution<int>(1, 25)(random));
            texts.push_back(typedSeverity(random, texts.back()));
        }
        std::vector<double> severities;
        for (const std::string& text : texts)
            severities.push_back(std::stod(text));
        if (days.back() > 364 ||
            std::find(severities.begin(), severities.end(), 0.0) != severities.end())
            continue; // one year, and no severity the calculation skips
        const double period = std::uniform_int_distribution<int>(1, 120)(random);
        const Shown expected = directForms(days, severities, period);
        if (expected.outcome != Outcome::Completed)
            continue;
        const Shown actual = calculated(days, texts, period);
        QVERIFY2(actual == expected, qPrintable(QString::number(series)));
        ++compared;
    }
    QVERIFY(compared > 50000); // most random series complete
}

QTEST_GUILESS_MAIN(TestRoundedResults)
#include "test_roundedresults.moc"
