#pragma once

#include "periodrule.h"

namespace brovin::batch {

// What the command line sets for every series.
struct BatchSettings
{
    int defaultPeriod = kDefaultPeriod; // for a series without a period of its own
    int year = 0;                       // the year of dates written without one
    bool precise = false;               // round-trip digits instead of the program's patterns
};

} // namespace brovin::batch
