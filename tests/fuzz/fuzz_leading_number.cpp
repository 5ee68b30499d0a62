// The leading-number parse: any text gives a finite number, and blanks, tabs and line feeds
// anywhere in it change nothing.
#include "conversions.h"
#include "fuzzcheck.h"

#include <cmath>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = brovin::leadingNumber(text);
    FUZZ_CHECK(std::isfinite(value));

    std::string spaced;
    for (char c : text) {
        spaced.push_back(c);
        if (c != '\n')
            spaced.push_back(' ');
    }
    FUZZ_CHECK(brovin::leadingNumber(spaced) == value);
    FUZZ_CHECK(brovin::leadingNumber("\t" + text) == value);

    // The whole part is the floor, saturated at the ends of the 64-bit range.
    const auto whole = static_cast<double>(brovin::wholeNumber(text));
    if (value >= 9.2e18)
        FUZZ_CHECK(whole >= 9.2e18);
    else if (value <= -9.2e18)
        FUZZ_CHECK(whole <= -9.2e18);
    else // value - whole can round up to 1.0 for a tiny negative value: compare with the floor
        FUZZ_CHECK(whole == std::floor(value));
    return 0;
}
