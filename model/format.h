#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brovin {

// The output patterns: "0" a digit always shown, "#" a digit shown when significant.
enum class Pattern {
    Rate,  // "#0.000"
    Area,  // "###0.0"
    Loss,  // "##0.00"
    Whole, // "###"
};

[[nodiscard]] int decimalsOf(Pattern pattern);

// The value rounded to the pattern's decimals (exact ties away from zero), its integer part
// in full with at least one digit and no grouping. Never "-0.000"; a value that is not finite
// gives the empty text.
[[nodiscard]] std::string formatNumber(double value, Pattern pattern,
                                       std::string_view decimalSeparator = ".");

// A number inside a message or title: one blank, the place of its sign, before a
// non-negative number.
[[nodiscard]] std::string signedNumberText(std::int64_t number);

} // namespace brovin
