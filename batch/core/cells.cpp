#include "cells.h"

#include "periodrule.h"
#include "text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

namespace brovin::batch {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The leading number of a cell: digits with at most one decimal mark, a "-" before them
// allowed so that a negative value can be told as such.
struct LeadingNumber
{
    std::size_t length = 0; // 0: no number
    double value = 0.0;
    bool comma = false; // written with a decimal comma
};

LeadingNumber leadingNumberOf(std::string_view text, bool commaAllowed)
{
    const bool negative = text.starts_with('-');
    std::size_t i = negative ? 1 : 0;
    const std::size_t digitsStart = i;
    // The digits without the mark, while they fit: leading zeros carry nothing.
    std::uint64_t mantissa = 0;
    int digits = 0;
    int decimals = -1; // none before the mark is seen
    bool comma = false;
    bool digit = false;
    for (; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const unsigned value = c - '0';
        if (value <= 9) {
            digit = true;
            mantissa = mantissa * 10 + value;
            digits += mantissa != 0;
            decimals += decimals >= 0;
            if (digits > 15)
                break; // beyond an exact double: the full conversion below
        } else if (decimals < 0 && (c == '.' || (c == ',' && commaAllowed))) {
            decimals = 0;
            comma = c == ',';
        } else {
            break;
        }
    }
    const double sign = negative ? -1.0 : 1.0;
    if (digits <= 15) {
        if (!digit)
            return {};
        // The mantissa and the power of ten are exact doubles, and one division rounds their
        // quotient correctly: the very value a full conversion gives.
        static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        if (decimals <= 15)
            return {i, sign * (static_cast<double>(mantissa) / kPowers[std::max(decimals, 0)]),
                    comma};
    }
    // Many digits: run to the end of the number, and convert it in full.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c))
            continue;
        if (decimals < 0 && (c == '.' || (c == ',' && commaAllowed))) {
            decimals = 0;
            comma = c == ',';
            continue;
        }
        break;
    }
    std::string_view number = text.substr(digitsStart, i - digitsStart);
    std::string withPoint;
    if (comma) {
        withPoint.assign(number);
        withPoint[withPoint.find(',')] = '.';
        number = withPoint;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::fixed);
    if (error == std::errc::result_out_of_range && end == number.data() + number.size())
        value = std::numeric_limits<double>::infinity(); // far too large for any cell
    else if (error != std::errc() || end != number.data() + number.size())
        return {};
    return {i, sign * value, comma};
}

// Why a cell that starts with a number holds more than a number.
std::string leftOverProblem(std::string_view cell, std::size_t numberLength,
                            const NumberStyle& style)
{
    const std::string_view rest = cell.substr(numberLength);
    if (rest.starts_with(',') && numberLength > 0 && isDigit(rest.size() > 1 ? rest[1] : ' ') &&
        style.commaSeparated && !style.decimalComma)
        return "a decimal comma, but in a file separated by commas the decimal mark is the point: "
               "write " +
               shownInLine(cell.substr(0, numberLength)) + "." + shownInLine(rest.substr(1)) +
               ", or read the file with --decimal-comma";
    if (rest.starts_with('e') || rest.starts_with('E'))
        return "an exponent: write the number in plain digits";
    return "text after the number";
}

std::string quotedCell(std::string_view cell)
{
    std::string text = "\"";
    text += shownInLine(cell);
    text += "\": ";
    return text;
}

} // namespace

SeverityCell readSeverityCell(std::string_view cell, const NumberStyle& style)
{
    const std::string_view text = trimmedCell(cell);
    if (text.empty())
        return {};
    const bool commaAllowed = style.decimalComma || !style.commaSeparated;
    const LeadingNumber number = leadingNumberOf(text, commaAllowed);
    if (number.length == 0)
        return {CellKind::Unreadable, 0.0, false, text,
                "severity " + quotedCell(text) + "not a number (percent from 0 to 100)"};
    std::string_view rest = text.substr(number.length);
    if (!rest.empty()) {
        rest = trimmedCell(rest);
        if (rest == "%")
            rest = {};
    }
    if (!rest.empty())
        return {CellKind::Unreadable, 0.0, false, text,
                "severity " + quotedCell(text) + leftOverProblem(text, number.length, style)};
    if (!(number.value >= 0.0 && number.value <= 100.0))
        return {CellKind::Unreadable, 0.0, false, text,
                "severity " + quotedCell(text) + "a severity is from 0 to 100 %"};
    const bool plain = number.length == text.size() && !number.comma && number.value != 0.0;
    return {CellKind::Value, number.value, plain, text, {}};
}

namespace {

// Reads one to `most` digits at text[i].
std::optional<int> digitsAt(std::string_view text, std::size_t& i, std::size_t most)
{
    const std::size_t start = i;
    int value = 0;
    while (i < text.size() && isDigit(text[i]) && i - start < most)
        value = value * 10 + (text[i++] - '0');
    if (i == start)
        return std::nullopt;
    return value;
}

// year-month-day with a four-digit year, as R, Python and databases write dates.
std::optional<CalendarDate> isoDate(std::string_view text, bool& isoShaped)
{
    std::size_t i = 0;
    const auto year = digitsAt(text, i, 4);
    if (!year || i != 4 || i >= text.size() || text[i] != '-')
        return std::nullopt;
    ++i;
    isoShaped = true;
    const auto month = digitsAt(text, i, 2);
    if (!month || i >= text.size() || text[i] != '-')
        return std::nullopt;
    ++i;
    const auto day = digitsAt(text, i, 2);
    if (!day || i != text.size())
        return std::nullopt;
    // The calendar test is the one the program applies to every date.
    const std::string dotted =
        std::to_string(*day) + "." + std::to_string(*month) + "." + std::to_string(*year);
    return readDate(dotted, *year);
}

std::string dateProblem(std::string_view text, bool isoShaped)
{
    const std::string start = "date " + quotedCell(text);
    const std::string forms = "12.6, 12.6.2024 or 2024-06-12";
    if (isoShaped)
        return start + (text.size() > 10 && (text[10] == ' ' || text[10] == 'T')
                            ? "a time after the date: write the date alone, as 2024-06-12"
                            : "not a day of the calendar");
    if (text.find('/') != std::string_view::npos)
        return start + "day/month/year cannot be told from month/day/year: write " + forms;
    // The parts between dots, when the text is digits and dots only.
    std::vector<std::size_t> parts{0};
    for (const char c : text) {
        if (c == '.')
            parts.push_back(0);
        else if (isDigit(c))
            ++parts.back();
        else
            return start + "not a date: write " + forms;
    }
    const bool shortParts =
        std::all_of(parts.begin(), parts.end(), [](std::size_t n) { return n >= 1 && n <= 2; });
    if (parts.size() == 1 && parts[0] == 5)
        return start + "a spreadsheet's day number: save the column formatted as dates (" + forms +
               ")";
    if (parts.size() == 3 && parts[2] == 2 && parts[0] <= 2 && parts[1] <= 2 && parts[0] > 0 &&
        parts[1] > 0)
        return start + "a two-digit year: write the year in full (12.6.2024), or 2024-06-12";
    if ((parts.size() == 2 && shortParts) || (parts.size() == 3 && parts[0] >= 1 && parts[0] <= 2 &&
                                              parts[1] >= 1 && parts[1] <= 2 && parts[2] == 4))
        return start + "not a day of the calendar";
    return start + "not a date: write " + forms;
}

} // namespace

namespace {

int daysIn(int month, int year)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// day.month or day.month.year in the program's own form, read without the general date test
// (the common case, and the most frequent cell): the date, or none to leave the text to it.
// It gives a date exactly when the general test does.
std::optional<CalendarDate> dottedDate(std::string_view text, int year)
{
    std::size_t i = 0;
    const auto field = [&](std::size_t most) {
        const std::size_t start = i;
        int value = 0;
        while (i < text.size() && i - start < most && isDigit(text[i]))
            value = value * 10 + (text[i++] - '0');
        return i == start ? -1 : value;
    };
    const int day = field(2);
    if (day < 0 || i >= text.size() || text[i++] != '.')
        return std::nullopt;
    const int month = field(2);
    if (month < 0)
        return std::nullopt;
    if (i < text.size()) {
        if (text[i++] != '.')
            return std::nullopt;
        const std::size_t start = i;
        year = field(4);
        if (i - start != 4 || i != text.size() || year < 1)
            return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > daysIn(month, year))
        return std::nullopt;
    return CalendarDate{year, month, day};
}

} // namespace

DateCell readDateCell(std::string_view cell, int year)
{
    const std::string_view text = trimmedCell(cell);
    if (text.empty())
        return {};
    if (const auto date = dottedDate(text, year))
        return {CellKind::Value, *date, true, text, {}};
    if (const auto date = readDate(text, year))
        return {CellKind::Value, *date, true, text, {}};
    bool isoShaped = false;
    if (const auto date = isoDate(text, isoShaped))
        return {CellKind::Value, *date, false, text, {}};
    return {CellKind::Unreadable, {}, false, text, dateProblem(text, isoShaped)};
}

PeriodCell readPeriodCell(std::string_view cell, const NumberStyle& style)
{
    const std::string_view text = trimmedCell(cell);
    if (text.empty())
        return {};
    const LeadingNumber number = leadingNumberOf(text, style.decimalComma || !style.commaSeparated);
    const std::string start = "period " + quotedCell(text);
    if (number.length == 0)
        return {CellKind::Unreadable, {}, start + "not a number of days"};
    if (number.length != text.size())
        return {CellKind::Unreadable, {}, start + leftOverProblem(text, number.length, style)};
    if (number.value < 0)
        return {CellKind::Unreadable, {}, start + "a period cannot be negative"};
    // Below half a day the period rounds to 0, which leaves the default.
    if (!(number.value > 0.5))
        return {CellKind::Value, std::nullopt, {}};
    const PeriodReading reading = readPeriod(numberText(number.value));
    if (reading.verdict != PeriodReading::Verdict::Accepted)
        return {CellKind::Unreadable,
                {},
                start + "longer than " + std::to_string(kLongestPeriod) + " days"};
    return {CellKind::Value, std::stoi(reading.text), {}};
}

std::string dateText(const CalendarDate& date)
{
    return std::to_string(date.day) + "." + std::to_string(date.month) + "." +
           std::to_string(date.year);
}

std::string severityText(double value)
{
    return value == 0.0 ? std::string("0.01") : numberText(value);
}

std::string numberText(double value)
{
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

} // namespace brovin::batch
