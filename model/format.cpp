#include "format.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace brovin {

int decimalsOf(Pattern pattern)
{
    switch (pattern) {
    case Pattern::Rate:
        return 3;
    case Pattern::Area:
        return 1;
    case Pattern::Loss:
        return 2;
    case Pattern::Whole:
        return 0;
    }
    return 0;
}

namespace {

// True when value * 10^decimals lies exactly halfway between two whole numbers. With the
// value written as m * 2^e (m odd), value * 10^decimals = m * 5^decimals * 2^(e + decimals),
// and m * 5^decimals is odd: it is a half exactly when e + decimals == -1.
bool isExactTie(double value, int decimals)
{
    if (value == 0.0)
        return false;
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    const int zeros = std::countr_zero(mantissa);
    exponent += zeros;
    return exponent == -(decimals + 1);
}

constexpr std::array<std::int64_t, 4> kPowersOfTen{1, 10, 100, 1000};

// Joins the integer part, the separator and the decimals.
std::string joined(std::string_view digits, std::string_view decimalSeparator)
{
    std::string text;
    text.reserve(digits.size() + decimalSeparator.size());
    const auto point = digits.find('.');
    if (point == std::string_view::npos) {
        text.append(digits);
    } else {
        text.append(digits.substr(0, point));
        text.append(decimalSeparator);
        text.append(digits.substr(point + 1));
    }
    return text;
}

// The value rounded by whole-number arithmetic, when that is sure to round as the exact
// decimal expansion would: the scaled value is far enough from a half. Empty otherwise (near
// a half, an exact tie among them, or too large), for the exact path below.
std::optional<std::string> formatQuickly(double value, int decimals,
                                         std::string_view decimalSeparator)
{
    const std::int64_t scale = kPowersOfTen.at(static_cast<std::size_t>(decimals));
    const double scaled = std::fabs(value) * static_cast<double>(scale);
    constexpr double kLargest = 0x1p50;
    if (!(scaled < kLargest))
        return std::nullopt;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // The product is off the exact one by half an ulp of scaled at most (10^decimals is
    // exact); stay clear of the half by far more than that.
    const double margin = scaled * 0x1p-48 + 0x1p-60;
    if (std::fabs(fraction - 0.5) <= margin)
        return std::nullopt;
    const auto rounded = static_cast<std::int64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    std::array<char, 32> buffer{};
    char* out = buffer.data();
    if (value < 0 && rounded != 0) // a negative value that rounds to zero is written as zero
        *out++ = '-';
    out = std::to_chars(out, buffer.data() + buffer.size(), rounded / scale).ptr;
    std::string text(buffer.data(), out);
    if (decimals > 0) {
        text.append(decimalSeparator);
        std::array<char, 8> fractionDigits{};
        auto remainder = rounded % scale;
        for (int k = decimals - 1; k >= 0; --k, remainder /= 10)
            fractionDigits.at(static_cast<std::size_t>(k)) =
                static_cast<char>('0' + remainder % 10);
        text.append(fractionDigits.data(), static_cast<std::size_t>(decimals));
    }
    return text;
}

} // namespace

std::string formatNumber(double value, Pattern pattern, std::string_view decimalSeparator)
{
    if (!std::isfinite(value))
        return {};
    const int decimals = decimalsOf(pattern);
    if (auto quick = formatQuickly(value, decimals, decimalSeparator))
        return std::move(*quick);
    // std::to_chars rounds exactly; on an exact tie it goes to even, so move a tie one step
    // away from zero first, which cannot cross another rounding boundary.
    if (isExactTie(value, decimals))
        value = std::nextafter(value, value > 0 ? std::numeric_limits<double>::infinity()
                                                : -std::numeric_limits<double>::infinity());
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc())
        return {};
    std::string_view digits(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    if (digits.front() == '-' && digits.find_first_not_of("-0.") == std::string_view::npos)
        digits.remove_prefix(1); // a negative value that rounds to zero is written as zero
    return joined(digits, decimalSeparator);
}

std::string signedNumberText(std::int64_t number)
{
    // The blank is put in front with its own call rather than with " " + text: GCC 12 warns
    // falsely (-Wrestrict) about that operator+ when it inlines it, as it does for Windows.
    std::string text = std::to_string(number);
    if (number >= 0)
        text.insert(text.begin(), ' ');
    return text;
}

} // namespace brovin
