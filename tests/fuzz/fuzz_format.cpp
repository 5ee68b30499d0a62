// The output patterns: any finite value gives digits, at most one separator with exactly the
// pattern's decimals, never a negative zero; reading it back lands within half a unit of the
// last decimal.
#include "conversions.h"
#include "format.h"
#include "fuzzcheck.h"

#include <cmath>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size < 9)
        return 0;
    double value = 0.0;
    std::memcpy(&value, data, sizeof value);
    const auto pattern = static_cast<brovin::Pattern>(data[8] % 4);
    const std::string text = brovin::formatNumber(value, pattern);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(text.empty());
        return 0;
    }
    FUZZ_CHECK(!text.empty());
    const int decimals = brovin::decimalsOf(pattern);
    const auto point = text.find('.');
    if (decimals == 0) {
        FUZZ_CHECK(point == std::string::npos);
    } else {
        FUZZ_CHECK(point != std::string::npos && point > 0);
        FUZZ_CHECK(text.size() - point - 1 == static_cast<std::size_t>(decimals));
    }
    const std::size_t start = text[0] == '-' ? 1 : 0;
    for (std::size_t i = start; i < text.size(); ++i)
        FUZZ_CHECK((text[i] >= '0' && text[i] <= '9') || i == point);
    if (start == 1)
        FUZZ_CHECK(text.find_first_not_of("-0.") != std::string::npos); // no "-0.000"

    const double back = brovin::leadingNumber(text);
    const double unit = std::pow(10.0, -decimals);
    FUZZ_CHECK(std::fabs(back - value) <= unit / 2 * (1 + 1e-9) + std::fabs(value) * 1e-15);

    // Another separator changes only the separator.
    std::string comma = brovin::formatNumber(value, pattern, ",");
    if (point != std::string::npos)
        comma[point] = '.';
    FUZZ_CHECK(comma == text);
    return 0;
}
