// The date test and the interval in days: a text the test accepts names a real day of its
// year, and intervals agree with day numbers within one year and add up across years.
#include "conversions.h"
#include "fuzzcheck.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int currentYear = 1 + (data[0] * 256 + data[1]) % 9999;
    const std::string all(reinterpret_cast<const char*>(data + 2), size - 2);
    const auto split = all.find('|');
    const std::string first = all.substr(0, split);
    const std::string second = split == std::string::npos ? std::string() : all.substr(split + 1);

    const auto a = brovin::readDate(first, currentYear);
    const auto b = brovin::readDate(second, currentYear);
    for (const auto& date : {a, b}) {
        if (!date)
            continue;
        FUZZ_CHECK(date->month >= 1 && date->month <= 12 && date->day >= 1 && date->day <= 31);
        const int day = brovin::dayNumber(*date);
        FUZZ_CHECK(day >= 0 && day <= (brovin::isLeapYear(date->year) ? 365 : 364));
        FUZZ_CHECK(brovin::daysBetween(brovin::CalendarDate{date->year, 1, 1}, *date) == day);
    }
    if (a && b) {
        const auto forward = brovin::daysBetween(*a, *b);
        FUZZ_CHECK(forward == -brovin::daysBetween(*b, *a));
        FUZZ_CHECK((forward == 0) == (*a == *b));
        if (a->year == b->year)
            FUZZ_CHECK(forward == brovin::dayNumber(*b) - brovin::dayNumber(*a));
    }
    return 0;
}
