#pragma once

// The rule that keeps the tuber-formation period valid: a whole number of days from 1 to 120.

#include <string>
#include <string_view>

namespace brovin {

inline constexpr int kDefaultPeriod = 52;
inline constexpr int kLongestPeriod = 120;

struct PeriodReading
{
    // Accepted: `text` is the period to hold, plain digits from 1 to 120.
    // TooLong: `text` is the rounded period above 120 in plain digits, to be written and
    // offered to the user for correction.
    enum class Verdict { Accepted, TooLong };
    Verdict verdict = Verdict::Accepted;
    // The period in days, a whole number: from 1 to 120 when accepted, above 120 otherwise.
    double days = kDefaultPeriod;
    std::string text;
};

// Reads a period text: its leading number rounded half to even; 0, a negative number or no
// number at all gives the default period.
[[nodiscard]] PeriodReading readPeriod(std::string_view text);

} // namespace brovin
