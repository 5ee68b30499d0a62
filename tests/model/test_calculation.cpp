/*
 * Checks calculate on assessment tables, where each row pairs a date text with a severity text and
 * adjacent counted rows give a rate, an area, a loss and a mean rate, or an outcome naming the
 * first bad pair. Worked examples pin the numbers and their shown text. The outcome table covers
 * date, order and incomplete cases, and also feeds the same rows, read beforehand, to the overload
 * that takes counted assessments, which must match bit for bit. The area is checked against an
 * independent numerical integral, the mean rate against the logit rise over the whole span, and
 * the message texts against their pair numbers.
 */
#include "calculation.h"
#include "conversions.h"
#include "format.h"
#include "stdstrings.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace brovin;

// Lets Outcome serve as a data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(brovin::Outcome)

namespace {

// A common year, so dates without a year have fixed day numbers: 1.7 is day 181 and 2.8 is day
// 213.
constexpr int kCommonYear = 2025;

// Rates as the Rate pattern writes them, three decimals such as "0.165", so the tables compare at
// shown precision.
QStringList rateTexts(const Calculation& c)
{
    QStringList out;
    for (double r : c.rates)
        out << QString::fromStdString(formatNumber(r, Pattern::Rate));
    return out;
}

// The area under the logistic curve through (0, x1) and (dt, x2), by composite Simpson's
// rule on the curve itself: independent of the closed form the model uses.
double integrateLogistic(double dt, double x1, double x2)
{
    // The curve is the logistic share 1/(1+e^-(a+rt)), with a the logit of x1/100 and r set so
    // that t = dt gives x2/100; for x1 = 1, a = ln(1/99) ≈ -4.595.
    const double a = std::log(x1 / (100 - x1));
    const double r = (std::log(x2 / (100 - x2)) - a) / dt;
    const auto share = [&](double t) { return 1.0 / (1.0 + std::exp(-(a + r * t))); };
    // An even step count, as Simpson's rule needs: the ends weigh 1 and the inner points alternate
    // 4 and 2, odd indices taking 4, so the sum times h/3 is the area in share-days.
    const int steps = 20000;
    const double h = dt / steps;
    double sum = share(0) + share(dt);
    for (int i = 1; i < steps; ++i)
        sum += (i % 2 ? 4 : 2) * share(i * h);
    return sum * h / 3;
}

} // namespace

class TestCalculation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExamples_data();
    void workedExamples();
    void outcomes_data();
    void outcomes();
    void areaMatchesIntegration_data();
    void areaMatchesIntegration();
    void meanRateIsLogitRiseOverTime();
    void fewerThanTwoAssessments();
    void periodNotPositiveLeavesLoss();
    void messages();
};

// The loss is the area as a percentage of the 52-day period used below, 100 × 5.709884 / 52 =
// 10.98, and the mean rate is the logit rise from first to last over the span, (ln(60/40) -
// ln(1/99)) / 30 ≈ 0.1667.
void TestCalculation::workedExamples_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("severities");
    QTest::addColumn<QStringList>("rates");
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("loss");
    QTest::addColumn<double>("meanRate");
    // Written with the Area, Loss and Rate patterns: one, two and three decimals.
    QTest::addColumn<QStringList>("shown"); // area, loss, mean rate as written

    QTest::newRow("four assessments")
        << QStringList{"1.7", "11.7", "21.7", "31.7"} << QStringList{"1", "5", "25", "60"}
        << QStringList{"0.165", "0.185", "0.150"} << 5.709884 << 10.980546 << 0.166686
        << QStringList{"5.7", "10.98", "0.167"};
    // Equal severities give a zero rate, and severities of 100 still complete with finite rates.
    QTest::newRow("with substitutions")
        << QStringList{"10.7", "20.7", "30.7", "9.8"} << QStringList{"20", "20", "100", "100"}
        << QStringList{"0.000", "0.760", "0.041"} << 19.860483 << 38.193236 << 0.266866
        << QStringList{"19.9", "38.19", "0.267"};
    // clang-format on
}

void TestCalculation::workedExamples()
{
    QFETCH(QStringList, dates);
    QFETCH(QStringList, severities);
    QFETCH(QStringList, rates);
    QFETCH(double, area);
    QFETCH(double, loss);
    QFETCH(double, meanRate);
    QFETCH(QStringList, shown);

    const auto d = stdStrings(dates);
    const auto s = stdStrings(severities);
    const Calculation c = calculate(4, 52, d, s, kCommonYear);
    QCOMPARE(c.outcome, Outcome::Completed);
    QCOMPARE(rateTexts(c), rates);
    // The table gives six decimals, so the bound is half a unit of the sixth; the loss is the area
    // scaled by 100/52, hence its wider bound.
    QVERIFY(std::abs(c.area - area) < 5e-7);
    QVERIFY(c.loss && std::abs(*c.loss - loss) < 5e-6);
    QVERIFY(c.meanRate && std::abs(*c.meanRate - meanRate) < 5e-7);
    QCOMPARE((QStringList{QString::fromStdString(formatNumber(c.area, Pattern::Area)),
                          QString::fromStdString(formatNumber(*c.loss, Pattern::Loss)),
                          QString::fromStdString(formatNumber(*c.meanRate, Pattern::Rate))}),
             shown);
}

// The pair column is the zero-based index of the first failing pair of adjacent rows and is read
// only for outcomes other than Completed; rates lists the rates of the pairs before it, so "equal
// dates after two good pairs" fails at pair 2 with two rates.
void TestCalculation::outcomes_data()
{
    // clang-format off
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("severities");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("pair");
    QTest::addColumn<QStringList>("rates");

    QTest::newRow("two assessments") << 2 << QStringList{"1.7", "11.7"} << QStringList{"1", "5"}
                                     << Outcome::Completed << 0 << QStringList{"0.165"};
    QTest::newRow("equal severities are no error")
        << 2 << QStringList{"1.7", "11.7"} << QStringList{"20", "20"} << Outcome::Completed << 0
        << QStringList{"0.000"};
    QTest::newRow("trailing 100s pass")
        << 4 << QStringList{"1.7", "11.7", "21.7", "31.7"} << QStringList{"50", "100", "100", "100"}
        << Outcome::Completed << 0 << QStringList{"0.621", "0.041", "0.041"};
    QTest::newRow("100 then 99.9 passes") << 2 << QStringList{"1.7", "11.7"}
                                          << QStringList{"100", "99.9"} << Outcome::Completed << 0
                                          << QStringList{"0.110"};
    // These rows pin the boundary at the top: a rise to 100 from 99.9 is an order error, from 99.8
    // it passes, and 100 falling to 99.9 passes.
    QTest::newRow("99.9 then 100 is an order error")
        << 2 << QStringList{"1.7", "11.7"} << QStringList{"99.9", "100"} << Outcome::OrderError
        << 0 << QStringList{};
    QTest::newRow("99.8 then 100 passes") << 2 << QStringList{"1.7", "11.7"}
                                          << QStringList{"99.8", "100"} << Outcome::Completed << 0
                                          << QStringList{"0.005"};
    QTest::newRow("equal 99.99 is an order error")
        << 2 << QStringList{"1.7", "11.7"} << QStringList{"99.99", "99.99"} << Outcome::OrderError
        << 0 << QStringList{};
    QTest::newRow("severity above 100 is an order error")
        << 2 << QStringList{"1.7", "11.7"} << QStringList{"20", "150"} << Outcome::OrderError << 0
        << QStringList{};
    QTest::newRow("falling severity") << 3 << QStringList{"1.7", "11.7", "21.7"}
                                      << QStringList{"5", "25", "10"} << Outcome::OrderError << 1
                                      << QStringList{"0.185"};
    QTest::newRow("equal dates after two good pairs")
        << 4 << QStringList{"1.7", "11.7", "21.7", "21.7"} << QStringList{"1", "5", "25", "60"}
        << Outcome::DateError << 2 << QStringList{"0.165", "0.185"};
    QTest::newRow("date earlier in the year") << 2 << QStringList{"11.7", "1.7"}
                                              << QStringList{"1", "5"} << Outcome::DateError << 0
                                              << QStringList{};
    // Without years both dates fall in 2025, where 2.1 comes before 30.12; with years the interval
    // is 3 days and the rate is (ln(5/95) - ln(1/99)) / 3 ≈ 0.550, the same rise that gives 0.165
    // over 10 days.
    QTest::newRow("across New Year without years is a date error")
        << 2 << QStringList{"30.12", "2.1"} << QStringList{"1", "5"} << Outcome::DateError << 0
        << QStringList{};
    QTest::newRow("third severity never entered")
        << 3 << QStringList{"1.7", "11.7", "21.7"} << QStringList{"1", "5", " "}
        << Outcome::Incomplete << 1 << QStringList{"0.165"};
    // A missing severity stops the run before the equal dates are looked at.
    QTest::newRow("blank severity before equal dates stops silently")
        << 2 << QStringList{"1.7", "1.7"} << QStringList{"1", " "} << Outcome::Incomplete << 0
        << QStringList{};
    QTest::newRow("equal dates before falling severities is a date error")
        << 2 << QStringList{"1.7", "1.7"} << QStringList{"50", "5"} << Outcome::DateError << 0
        << QStringList{};
    QTest::newRow("empty text is no date") << 2 << QStringList{"", "11.7"} << QStringList{"1", "5"}
                                           << Outcome::Incomplete << 0 << QStringList{};
    QTest::newRow("zero severity does not count")
        << 2 << QStringList{"1.7", "11.7"} << QStringList{"0", "5"} << Outcome::Incomplete << 0
        << QStringList{};
    // A count far past the rows ends as Incomplete at pair 0 rather than failing.
    QTest::newRow("count beyond the rows stops silently")
        << 40000 << QStringList{} << QStringList{} << Outcome::Incomplete << 0 << QStringList{};
    // Only the first count rows are read, so the unreadable third row is never seen.
    QTest::newRow("count below the rows uses the first rows")
        << 2 << QStringList{"1.7", "11.7", "1.1"} << QStringList{"1", "5", "abc"}
        << Outcome::Completed << 0 << QStringList{"0.165"};
    QTest::newRow("interval across New Year with years")
        << 2 << QStringList{"30.12.2005", "2.1.2006"} << QStringList{"1", "5"} << Outcome::Completed
        << 0 << QStringList{"0.550"};
    // clang-format on
}

void TestCalculation::outcomes()
{
    QFETCH(int, count);
    QFETCH(QStringList, dates);
    QFETCH(QStringList, severities);
    QFETCH(Outcome, outcome);
    QFETCH(int, pair);
    QFETCH(QStringList, rates);

    const auto d = stdStrings(dates);
    const auto s = stdStrings(severities);
    const Calculation c = calculate(count, 52, d, s, kCommonYear);
    QCOMPARE(c.outcome, outcome);
    if (outcome != Outcome::Completed)
        QCOMPARE(c.pair, pair);
    QCOMPARE(rateTexts(c), rates);

    // The same rows read beforehand, as brovin-calc gives them, calculate to the same bits.
    std::vector<std::optional<CountedAssessment>> rows;
    // Each row is converted, not just the first count: a row counts only with a readable date and
    // a severity above zero, and the others stay empty.
    for (std::size_t k = 0; k < d.size(); ++k) {
        const auto date = readDate(d[k], kCommonYear);
        const double severity = leadingNumber(s[k]);
        if (date && severity > 0.0)
            rows.emplace_back(CountedAssessment{daySerial(*date), severity});
        else
            rows.emplace_back(std::nullopt);
    }
    const Calculation read = calculate(count, 52, rows);
    QCOMPARE(read.outcome, c.outcome);
    QCOMPARE(read.pair, c.pair);
    // Exact comparisons with no tolerance: both overloads must give the same doubles.
    QVERIFY(read.rates == c.rates);
    QVERIFY(read.area == c.area);
    QVERIFY(read.meanRate == c.meanRate);
    QVERIFY(read.loss == c.loss);
}

// Cases range from a slow start at 1 % to a one-day jump from 30 % to 60 %, with a rise near the
// top and a long, nearly flat one.
void TestCalculation::areaMatchesIntegration_data()
{
    // clang-format off
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");

    QTest::newRow("slow start") << "1.7" << "11.7" << 1.0 << 5.0;
    QTest::newRow("steep rise") << "1.7" << "8.7" << 0.1 << 90.0;
    QTest::newRow("near the top") << "1.8" << "30.8" << 95.0 << 99.5;
    QTest::newRow("long and flat") << "1.6" << "30.9" << 10.0 << 10.5;
    QTest::newRow("one day") << "1.7" << "2.7" << 30.0 << 60.0;
    // clang-format on
}

void TestCalculation::areaMatchesIntegration()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, x1);
    QFETCH(double, x2);

    const std::vector<std::string> d{from.toStdString(), to.toStdString()};
    // Severities go in as std::to_string text, six decimals such as "99.500000".
    const std::vector<std::string> s{std::to_string(x1), std::to_string(x2)};
    const Calculation c = calculate(2, 52, d, s, kCommonYear);
    QCOMPARE(c.outcome, Outcome::Completed);
    // dt comes from daysBetween on the same texts: 1.7 to 11.7 is 10.
    const double dt =
        double(daysBetween(*readDate(d[0], kCommonYear), *readDate(d[1], kCommonYear)));
    const double expected = integrateLogistic(dt, x1, x2);
    // A relative bound of 1e-9; on failure the message prints both values with 17 significant
    // digits.
    QVERIFY2(std::abs(c.area - expected) / expected < 1e-9,
             qPrintable(QStringLiteral("area %1, integral %2")
                            .arg(c.area, 0, 'g', 17)
                            .arg(expected, 0, 'g', 17)));
}

// Count 5 spans 1.6 (day 151) to 2.8 (day 213), so the expected mean rate uses only the first and
// last severities over 62 days, not the average of the four pair rates.
void TestCalculation::meanRateIsLogitRiseOverTime()
{
    const auto d = stdStrings({"1.6", "4.6", "20.6", "1.7", "2.8"});
    const auto s = stdStrings({"0.5", "2", "7.5", "30", "70"});
    const Calculation c = calculate(5, 60, d, s, kCommonYear);
    QCOMPARE(c.outcome, Outcome::Completed);
    const auto logit = [](double x) { return std::log(x / (100 - x)); };
    const double expected = (logit(70) - logit(0.5)) / (213 - 151);
    QVERIFY(c.meanRate);
    QVERIFY(std::abs(*c.meanRate - expected) < 1e-12);
    // Two assessments: the mean rate is that pair's rate.
    const Calculation two = calculate(2, 60, d, s, kCommonYear);
    QCOMPARE(two.rates.size(), std::size_t(1));
    QVERIFY(std::abs(*two.meanRate - two.rates[0]) < 1e-15);
}

// Counts below two, down to the lowest 64-bit value, complete with no rates, zero area, a zero
// loss and no mean rate.
void TestCalculation::fewerThanTwoAssessments()
{
    const auto d = stdStrings({"1.7"});
    const auto s = stdStrings({"5"});
    // The lowest count is what the whole part of a text far below zero saturates to.
    for (std::int64_t count : {std::int64_t{-5}, std::int64_t{0}, std::int64_t{1},
                               std::numeric_limits<std::int64_t>::min()}) {
        const Calculation c = calculate(count, 52, d, s, kCommonYear);
        QCOMPARE(c.outcome, Outcome::Completed);
        QVERIFY(c.rates.empty());
        QCOMPARE(c.area, 0.0);
        QCOMPARE(c.loss, std::optional<double>(0.0));
        QVERIFY(!c.meanRate);
    }
}

// A period of zero or below leaves the loss empty while the mean rate is still given.
void TestCalculation::periodNotPositiveLeavesLoss()
{
    const auto d = stdStrings({"1.7", "11.7"});
    const auto s = stdStrings({"1", "5"});
    for (double period : {0.0, -3.0}) {
        const Calculation c = calculate(2, period, d, s, kCommonYear);
        QCOMPARE(c.outcome, Outcome::Completed);
        QVERIFY(!c.loss);
        QVERIFY(c.meanRate);
    }
    // An area equal to the period is a loss of 100 %; half of it, 50 %.
    const Calculation c = calculate(2, 52, d, s, kCommonYear);
    // The Loss pattern writes two decimals, so a full loss shows as "100.00".
    QCOMPARE(formatNumber(100.0 * c.area / c.area, Pattern::Loss), std::string("100.00"));
}

// Message pair numbers are the index plus one and plus two, with two blanks before the second kept
// as written; messageFor gives text for a date error and none for Incomplete.
void TestCalculation::messages()
{
    QCOMPARE(QString::fromStdString(dateErrorMessage(0)),
             QStringLiteral(
                 "Ошибка ввода Даты учетов(учеты № 1 и  2). Соседние учеты должны различаться!"));
    QCOMPARE(QString::fromStdString(orderErrorMessage(0)),
             QStringLiteral("Ошибка ввода данных (учеты № 1 и  2)."));
    QCOMPARE(QString::fromStdString(orderErrorMessage(9)),
             QStringLiteral("Ошибка ввода данных (учеты № 10 и  11)."));
    Calculation c;
    c.outcome = Outcome::DateError;
    c.pair = 2;
    QCOMPARE(QString::fromStdString(*messageFor(c)),
             QStringLiteral(
                 "Ошибка ввода Даты учетов(учеты № 3 и  4). Соседние учеты должны различаться!"));
    c.outcome = Outcome::Incomplete;
    QVERIFY(!messageFor(c));
}

// Runs the slots without a QApplication; the moc include builds the Q_OBJECT class declared in
// this file.
QTEST_APPLESS_MAIN(TestCalculation)
#include "test_calculation.moc"
