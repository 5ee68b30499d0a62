/*
 * Checks brovin::formatNumber two ways. formatNumber_data lists chosen values, each with a
 * pattern, a decimal separator and the exact text expected, and formatNumber fetches each row and
 * compares. roundsAsTheExactDecimalExpansion runs once per pattern and compares formatNumber on
 * 100000 generated values with exactlyRounded, a reference that rounds the value's exact decimal
 * expansion as printf writes it. Both slots carry Pattern through test columns, which the metatype
 * declaration below makes possible.
 */
#include "format.h"

#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

using namespace brovin;

// Lets Pattern be a QTest column type and a QFETCH target; addColumn<Pattern> needs it to compile.
Q_DECLARE_METATYPE(brovin::Pattern)

class TestFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs each slot once for every row added by the slot of the same name with _data
    // appended.
    void formatNumber_data();
    void formatNumber();
    void roundsAsTheExactDecimalExpansion_data();
    void roundsAsTheExactDecimalExpansion();
};

namespace {

// The value rounded to `decimals` from its exact decimal expansion, which glibc's printf
// writes in full: a tie (a 5 followed by zeros only) goes away from zero, the rest to the
// nearest. Independent of the formatting under test.
std::string exactlyRounded(double value, int decimals)
{
    // A double's fraction ends within 1074 decimal places, because 2^-1074 is the smallest power
    // of two a double holds, so %.1074f writes the value exactly; values in this test stay below
    // 2^60, whose integer part takes at most 19 characters of the buffer.
    std::array<char, 1200> full{};
    std::snprintf(full.data(), full.size(), "%.1074f", std::fabs(value));
    const std::string digits(full.data());
    const auto point = digits.find('.');
    // rest holds every digit after the kept ones: for 0.125 with 2 decimals it is 5 followed by
    // zeros, and with 0 decimals it starts right after the point.
    const std::string rest = digits.substr(point + 1 + static_cast<std::size_t>(decimals));
    const bool tie = rest.front() == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
    // On a tie the value moves up one unit in the last place, so the printf below rounds it up
    // whatever its own tie rule: 0.125 becomes 0.12500000000000003 and prints as 0.13, where the
    // exact tie would print as 0.12 under round-half-to-even.
    const double nudged =
        tie ? std::nextafter(std::fabs(value), std::numeric_limits<double>::infinity())
            : std::fabs(value);
    std::array<char, 400> rounded{};
    std::snprintf(rounded.data(), rounded.size(), "%.*f", decimals, nudged);
    std::string text(rounded.data());
    // A text of only zeros and the point, such as 0.000 for -0.0001, gets no minus sign.
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    return (value < 0 && !zero ? "-" : "") + text;
}

} // namespace

// The rows fix three decimals for Rate, one for Area, two for Loss and none for Whole; the integer
// part is always written in full, the separator replaces the point, and infinity or NaN give an
// empty text.
void TestFormat::formatNumber_data()
{
    // clang-format off
    QTest::addColumn<double>("value");
    QTest::addColumn<Pattern>("pattern");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("rate") << 0.165068 << Pattern::Rate << "." << "0.165";
    QTest::newRow("rate keeps trailing zeros") << 0.150408 << Pattern::Rate << "." << "0.150";
    QTest::newRow("rate of zero") << 0.000062 << Pattern::Rate << "." << "0.000";
    QTest::newRow("tiny negative is not -0.000") << -0.0001 << Pattern::Rate << "." << "0.000";
    QTest::newRow("negative rate") << -0.1234 << Pattern::Rate << "." << "-0.123";
    QTest::newRow("area") << 5.709884 << Pattern::Area << "." << "5.7";
    QTest::newRow("area below one") << 0.04 << Pattern::Area << "." << "0.0";
    QTest::newRow("area integer part in full") << 123456.78 << Pattern::Area << "." << "123456.8";
    QTest::newRow("loss") << 10.980546 << Pattern::Loss << "." << "10.98";
    QTest::newRow("loss above 100") << 123.45 << Pattern::Loss << "." << "123.45";
    QTest::newRow("loss of zero") << 0.0 << Pattern::Loss << "." << "0.00";
    QTest::newRow("negative zero") << -0.0 << Pattern::Loss << "." << "0.00";
    // 0.125 is exactly 1/8 in binary, so it is a true tie and goes away from zero to 0.13.
    QTest::newRow("exact tie rounds away from zero") << 0.125 << Pattern::Loss << "." << "0.13";
    QTest::newRow("negative exact tie") << -0.125 << Pattern::Loss << "." << "-0.13";
    QTest::newRow("tie at one decimal") << 0.25 << Pattern::Area << "." << "0.3";
    // The double nearest 0.145 lies below it, so its exact expansion rounds down to 0.14.
    QTest::newRow("no tie below the half") << 0.145 << Pattern::Loss << "." << "0.14";
    QTest::newRow("whole") << 52.0 << Pattern::Whole << "." << "52";
    QTest::newRow("whole tie") << 2.5 << Pattern::Whole << "." << "3";
    // 1e20 is an exact double and is written digit by digit, without an exponent.
    QTest::newRow("whole of a huge number") << 1e20 << Pattern::Whole << "." << "100000000000000000000";
    QTest::newRow("comma separator") << 10.980546 << Pattern::Loss << "," << "10,98";
    QTest::newRow("no separator in whole numbers") << 7.0 << Pattern::Whole << "," << "7";
    QTest::newRow("infinity gives nothing") << inf << Pattern::Rate << "." << "";
    QTest::newRow("nan gives nothing") << std::nan("") << Pattern::Area << "." << "";
    // The largest finite double is written with all of its integer digits and one decimal, with no
    // exponent.
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << Pattern::Area << "."
        << QStringLiteral("179769313486231570814527423731704356798070567525844996598917476803157"
                          "260780028538760589558632766878171540458953514382464234321326889464182"
                          "768467546703537516986049910576551282076245490090389328944075868508455"
                          "133942304583236903222948165808559332123348274797826204144723168738177"
                          "180919299881250404026184124858368.0");
    // clang-format on
}

void TestFormat::formatNumber()
{
    QFETCH(double, value);
    QFETCH(Pattern, pattern);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    // formatNumber works on std::string, so the separator and the result cross over from QString.
    QCOMPARE(QString::fromStdString(brovin::formatNumber(value, pattern, separator.toStdString())),
             expected);
}

// One row per pattern; the slot takes the decimals for each from decimalsOf.
void TestFormat::roundsAsTheExactDecimalExpansion_data()
{
    QTest::addColumn<Pattern>("pattern");
    QTest::newRow("rate, 3 decimals") << Pattern::Rate;
    QTest::newRow("area, 1 decimal") << Pattern::Area;
    QTest::newRow("loss, 2 decimals") << Pattern::Loss;
    QTest::newRow("whole") << Pattern::Whole;
}

// Random values of every size, and values a few units in the last place from the halves
// where rounding turns, written exactly as their decimal expansion rounds.
void TestFormat::roundsAsTheExactDecimalExpansion()
{
    QFETCH(Pattern, pattern);
    // The reference and formatNumber round to the same number of decimals, taken from the pattern.
    const int decimals = decimalsOf(pattern);
    // The seed is fixed, so a failing value comes back on every run.
    QRandomGenerator random(20261212);
    for (int k = 0; k < 100000; ++k) {
        double value = 0.0;
        if (k % 2 == 0) {
            // Even k: a mantissa in [1, 2) scaled by 2^e, with e from -40 to 59, spreads values
            // over roughly 9e-13 to 1.2e18.
            value = std::ldexp(random.generateDouble() + 1.0, random.bounded(-40, 60));
        } else {
            // Odd k: a point halfway between two neighbouring outputs, e.g. (12 + 0.5) / 100 =
            // 0.125 for two decimals; the division lands on the nearest double, which may sit just
            // above or just below the half.
            const double half =
                (static_cast<double>(random.bounded(0, 1 << 30)) + 0.5) / std::pow(10.0, decimals);
            value = half;
            // Moves |step| doubles up when step > 0 or down when step < 0, at most 4; step 0 keeps
            // the half itself.
            for (int step = random.bounded(-4, 5); step != 0; step += step > 0 ? -1 : 1)
                value = std::nextafter(value, step > 0 ? 1e300 : -1e300);
        }
        // Half of the values are negated, so the sign and the negative zero case are covered too.
        if (random.bounded(2) == 1)
            value = -value;
        const std::string expected = exactlyRounded(value, decimals);
        const std::string actual = brovin::formatNumber(value, pattern);
        // The first mismatch ends the slot; 17 significant digits identify the failing double
        // exactly.
        if (actual != expected)
            QFAIL(qPrintable(
                QStringLiteral("%1: %2, not %3")
                    .arg(value, 0, 'g', 17)
                    .arg(QString::fromStdString(actual), QString::fromStdString(expected))));
    }
}

QTEST_APPLESS_MAIN(TestFormat)
#include "test_format.moc"
