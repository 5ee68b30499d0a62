/*
 * Turns typed text into numbers and dates, and dates into day counts. leadingNumber reads the
 * number at the start of a text, trying plainNumber's fast path first; wholeNumber floors it and
 * clamps it to int64. readDate parses day.month with an optional four-digit year, and
 * daysFromCivil underlies dayNumber, daySerial and daysBetween.
 */
#include "conversions.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace brovin {

namespace {

bool isSkipped(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

namespace {

// The common case: an unsigned or minus-signed plain number with no blanks inside, converted
// in place. Returns nothing when the text needs the general path.
std::optional<double> plainNumber(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++i;
    const std::size_t start = i;
    bool sawPoint = false;
    while (i < text.size() && (isDigit(text[i]) || (text[i] == '.' && !sawPoint))) {
        sawPoint = sawPoint || text[i] == '.';
        ++i;
    }
    // Unusual texts fall to the general path: more than 300 digits and points, a blank right after
    // the number (which may continue it, as in "1 5" giving 15), no digits, a leading plus, or a
    // point at either end such as ".5" or "5.". Other trailing text is allowed, so "12abc" gives
    // 12 here.
    if (i - start > 300 || (i < text.size() && isSkipped(text[i])) || i == start ||
        !isDigit(text[start]) || !isDigit(text[i - 1]))
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data() + start, text.data() + i, value, std::chars_format::fixed);
    if (error != std::errc() || end != text.data() + i)
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace

double leadingNumber(std::string_view text)
{
    if (const auto plain = plainNumber(text))
        return *plain;
    // Collect the number's characters without the skipped blanks, then convert once.
    std::string number;
    std::size_t i = 0;
    const auto skip = [&] {
        while (i < text.size() && isSkipped(text[i]))
            ++i;
    };
    skip();
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    bool sawDigit = false;
    bool sawPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isSkipped(c))
            continue;
        if (isDigit(c)) {
            // Leading zeros carry no value; dropping them keeps the buffer short.
            if (!(c == '0' && !sawPoint && number.empty()))
                number.push_back(c);
            sawDigit = true;
        } else if (c == '.' && !sawPoint) {
            // A leading point gets a 0 before it, so ".5" becomes "0.5" and the buffer never
            // starts with a point.
            if (number.empty())
                number.push_back('0');
            number.push_back('.');
            sawPoint = true;
        } else {
            break;
        }
    }
    // No digits, only zeros, or zeros and a point give 0 without conversion; the sign is dropped
    // then, so "-0" gives +0.
    if (!sawDigit || number.empty() || number == "0.")
        return 0.0;
    double value = 0.0;
    const std::errc error = std::from_chars(number.data(), number.data() + number.size(), value,
                                            std::chars_format::fixed)
                                .ec;
    if (error == std::errc::result_out_of_range) {
        // Too large (or too small) for a double: saturate large ones, small ones are 0.
        const auto point = number.find('.');
        // Leading zeros were dropped, so a number starting with 0 is below 1 and can only
        // underflow; any other is too large. Example: 400 nines saturate to the largest double.
        const bool large = point != 0 && number[0] != '0';
        value = large ? std::numeric_limits<double>::max() : 0.0;
    } else if (error != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

std::int64_t wholeNumber(std::string_view text)
{
    // Floors rather than truncates, so "-3.5" gives -4.
    const double floor = std::floor(leadingNumber(text));
    constexpr double upper = 9223372036854775807.0; // rounds to 2^63
    // The bound is 2^63 as a double: at or beyond it the int64 limits are returned, and values
    // strictly inside convert without overflow.
    if (floor >= upper)
        return std::numeric_limits<std::int64_t>::max();
    if (floor <= -upper)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(floor);
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

namespace {

int daysInMonth(int month, int year)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12; readDate tests the range first, so this index stays inside the table.
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Reads one to maxDigits digits at text[i]; -1 when there are none or too many.
int readField(std::string_view text, std::size_t& i, std::size_t minDigits, std::size_t maxDigits)
{
    const std::size_t start = i;
    int value = 0;
    while (i < text.size() && isDigit(text[i])) {
        // A digit beyond maxDigits rejects the field instead of stopping, so a three-digit day
        // fails.
        if (i - start == maxDigits)
            return -1;
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    return i - start < minDigits ? -1 : value;
}

// Days from 1 January 1970 to the given date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years start in March so the leap day falls last; era counts 400-year cycles with floor
    // division for negative years. Example: 1 January 1970 gives y 1969, era 4, yoe 369, doy 306,
    // doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

} // namespace

std::optional<CalendarDate> readDate(std::string_view text, int currentYear)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::size_t end = text.size();
    while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    // Cuts the trailing blanks while i still indexes the same text, so the fields must end exactly
    // at the cut.
    text = text.substr(0, end);

    const int day = readField(text, i, 1, 2);
    if (day < 0 || i >= text.size() || text[i] != '.')
        return std::nullopt;
    ++i;
    const int month = readField(text, i, 1, 2);
    if (month < 0)
        return std::nullopt;
    int year = currentYear;
    // Without a third field the current year is used, so "29.02" fails in a non-leap current year;
    // a given year must be four digits, at least 1, with nothing after it.
    if (i < text.size()) {
        if (text[i] != '.')
            return std::nullopt;
        ++i;
        year = readField(text, i, 4, 4);
        if (year < 1 || i != text.size())
            return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year))
        return std::nullopt;
    return CalendarDate{year, month, day};
}

int dayNumber(const CalendarDate& date)
{
    // Zero-based: 1 January gives 0, and 1 March of a leap year gives 60.
    return static_cast<int>(daysFromCivil(date.year, static_cast<unsigned>(date.month),
                                          static_cast<unsigned>(date.day)) -
                            daysFromCivil(date.year, 1, 1));
}

std::int64_t daySerial(const CalendarDate& date)
{
    return daysFromCivil(date.year, static_cast<unsigned>(date.month),
                         static_cast<unsigned>(date.day));
}

std::int64_t daysBetween(const CalendarDate& from, const CalendarDate& to)
{
    return daySerial(to) - daySerial(from);
}

int systemYear()
{
    using namespace std::chrono;
    const auto now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // The local calendar year, since tm_year counts from 1900.
    return local.tm_year + 1900;
}

} // namespace brovin
