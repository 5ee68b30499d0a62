#pragma once

#include "conversions.h"

#include <optional>
#include <string>
#include <string_view>

namespace brovin::batch {

// How a cell's number may be written: "." is always a decimal mark; "," is one too in files
// separated by ";" or tab, and with --decimal-comma.
struct NumberStyle
{
    bool decimalComma = false;
    bool commaSeparated = true; // the file's fields are separated by ","
};

// What a cell holds. Cells are read whole: anything left over after the value makes the cell
// unreadable, and `problem` says why.
enum class CellKind { Empty, Value, Unreadable };

struct SeverityCell
{
    CellKind kind = CellKind::Empty;
    double value = 0.0; // percent, 0 to 100, as given
    // The cell is a number in digits and "." alone, which the calculation reads as it is.
    bool plain = false;
    std::string_view text; // the cell without the blanks around it
    std::string problem;
};

// A severity in percent from 0 to 100, a "%" after it allowed.
[[nodiscard]] SeverityCell readSeverityCell(std::string_view cell, const NumberStyle& style);

struct DateCell
{
    CellKind kind = CellKind::Empty;
    CalendarDate date;
    // Written day.month or day.month.year, as the calculation reads dates; otherwise the
    // calculation is given dateText(date).
    bool dotted = false;
    std::string_view text; // the cell without the blanks around it
    std::string problem;
};

// day.month (in `year`), day.month.year with a four-digit year, or year-month-day.
[[nodiscard]] DateCell readDateCell(std::string_view cell, int year);

struct PeriodCell
{
    CellKind kind = CellKind::Empty;
    std::optional<int> days; // none: the default period (a period of 0, as the window has it)
    std::string problem;
};

// A period in days, rounded as the window's period box rounds it (halves to even); a period
// that rounds to 0 leaves the default.
[[nodiscard]] PeriodCell readPeriodCell(std::string_view cell, const NumberStyle& style);

// day.month.year, as the calculation reads dates.
[[nodiscard]] std::string dateText(const CalendarDate& date);

// A severity as the calculation reads it from a text: the shortest digits with "." that give
// exactly this value back; 0 is written as 0.01, as the window's severity prompt does.
[[nodiscard]] std::string severityText(double value);

// The shortest digits with "." that give exactly this value back.
[[nodiscard]] std::string numberText(double value);

} // namespace brovin::batch
