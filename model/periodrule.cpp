#include "periodrule.h"

#include "conversions.h"
#include "format.h"

#include <cfenv>
#include <cmath>

namespace brovin {

PeriodReading readPeriod(std::string_view text)
{
    // nearbyint rounds in the current mode, which is to nearest with halves to even.
    const double q = std::nearbyint(leadingNumber(text));
    if (!(q >= 1.0))
        return {PeriodReading::Verdict::Accepted, kDefaultPeriod, std::to_string(kDefaultPeriod)};
    if (q <= kLongestPeriod)
        return {PeriodReading::Verdict::Accepted, q, std::to_string(static_cast<int>(q))};
    return {PeriodReading::Verdict::TooLong, q, formatNumber(q, Pattern::Whole)};
}

} // namespace brovin
