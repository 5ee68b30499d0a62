/*
 * Maps each record problem to the short English phrase that error reports show.
 */
#include "csvrecord.h"

namespace brovin::batch {

std::string_view describe(CsvRecord::Problem problem)
{
    switch (problem) {
    case CsvRecord::Problem::None:
        break;
    case CsvRecord::Problem::StrayQuote:
        return "a quote inside a field that is not quoted";
    case CsvRecord::Problem::TextAfterQuote:
        return "text after the closing quote of a field";
    case CsvRecord::Problem::UnclosedQuote:
        return "a quoted field that is never closed";
    case CsvRecord::Problem::TooLong:
        return "the line is too long";
    }
    // None, and any value outside the enumerators, gives an empty view, so the report has no text
    // to show.
    return {};
}

} // namespace brovin::batch
