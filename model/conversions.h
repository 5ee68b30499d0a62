#pragma once

// Conversions through which every part of the program reads the texts of its controls:
// the leading-number parse, the whole part, the date test and the interval in days.

#include <cstdint>
#include <optional>
#include <string_view>

namespace brovin {

// The longest leading part of the text that forms a decimal number; 0 when there is none.
// Blanks, tabs and line feeds are skipped wherever they stand, then an optional sign, digits,
// and optionally "." followed by digits. Only "." is a decimal point. No exponents.
// A number too large for a double reads as the largest finite double of its sign.
[[nodiscard]] double leadingNumber(std::string_view text);

// Floor of the leading number, saturated to the range of a 64-bit integer.
[[nodiscard]] std::int64_t wholeNumber(std::string_view text);

struct CalendarDate
{
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

[[nodiscard]] bool isLeapYear(int year);

// Reads "day.month" (in currentYear) or "day.month.year" with a four-digit year, blanks
// around the text allowed. Only real calendar days are dates.
[[nodiscard]] std::optional<CalendarDate> readDate(std::string_view text, int currentYear);
[[nodiscard]] inline bool isDate(std::string_view text, int currentYear)
{
    return readDate(text, currentYear).has_value();
}

// Days since 1 January of the date's own year (1 January is day 0).
[[nodiscard]] int dayNumber(const CalendarDate& date);

// Days from 1 January 1970 to the date (negative before it).
[[nodiscard]] std::int64_t daySerial(const CalendarDate& date);

// The true number of days from one calendar date to another, across years too.
[[nodiscard]] std::int64_t daysBetween(const CalendarDate& from, const CalendarDate& to);

// The current year of the system clock (local time).
[[nodiscard]] int systemYear();

} // namespace brovin
