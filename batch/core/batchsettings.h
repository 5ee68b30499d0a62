#pragma once

#include "columns.h"
#include "periodrule.h"

#include <optional>
#include <string>

namespace brovin::batch {

// What the command line sets for every series.
struct BatchSettings
{
    int defaultPeriod = kDefaultPeriod; // for a series without a period of its own
    int year = 0;                       // the year of dates written without one
    bool precise = false;               // round-trip digits instead of the program's patterns
};

// How the command line says the inputs are to be read.
struct ReadingSettings
{
    std::optional<char> delimiter; // none: found from each file's header line
    bool decimalComma = false;     // "," is a decimal mark also in files separated by ","
    std::string encoding;          // empty: UTF-8, unless a byte order mark says otherwise
    ColumnNames columns;
};

} // namespace brovin::batch
