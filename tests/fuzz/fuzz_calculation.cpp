// The calculation on any series: every output is finite and writes as its pattern; the rates
// are those of the pairs before the stop; a completed series without substitutions has the
// logit rise over the whole time as its mean rate.
#include "calculation.h"
#include "conversions.h"
#include "format.h"
#include "fuzzcheck.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Most inputs become plausible rows (so that many series complete); some stay raw texts.
struct Reader
{
    const unsigned char* data;
    std::size_t size;
    std::size_t at = 0;
    unsigned next() { return at < size ? data[at++] : 0; }
    bool done() const { return at >= size; }
};

std::string anyText(Reader& in)
{
    std::string text;
    const unsigned length = in.next() % 12;
    for (unsigned i = 0; i < length && !in.done(); ++i)
        text.push_back(static_cast<char>(in.next()));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    Reader in{data, size};
    const int year = 1990 + static_cast<int>(in.next() % 40);
    const double period = static_cast<double>(static_cast<int>(in.next()) - 8);
    std::vector<std::string> dates, severities;
    int day = 1 + static_cast<int>(in.next() % 200);
    double severity = 0.001 * (1 + in.next());
    bool substituted = false;
    while (!in.done() && dates.size() < 32767) {
        const unsigned kind = in.next();
        if (kind < 200) { // a plausible next assessment
            day += 1 + static_cast<int>(kind % 9);
            severity += (100.0 - severity) * (in.next() % 64) / 256.0;
            static constexpr int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            int rest = day % 365;
            int month = 0;
            while (rest >= monthDays[month])
                rest -= monthDays[month++];
            dates.push_back(std::to_string(rest + 1) + "." + std::to_string(month + 1));
            severities.push_back(std::to_string(severity));
        } else if (kind < 230) {
            dates.push_back(anyText(in));
            severities.push_back(anyText(in));
            substituted = true;
        } else {
            dates.push_back(std::to_string(1 + in.next() % 31) + "." +
                            std::to_string(1 + in.next() % 12));
            severities.push_back(kind % 2 ? "100" : std::to_string(in.next() % 120));
            substituted = true;
        }
    }
    // Mostly the number of rows; sometimes fewer, or a count at either end of its range.
    const auto rows = static_cast<std::int64_t>(dates.size());
    std::int64_t count = rows;
    switch (size % 7) {
    case 0:
        count = rows - 1;
        break;
    case 1:
        count = std::numeric_limits<std::int64_t>::min();
        break;
    case 2:
        count = std::numeric_limits<std::int64_t>::max();
        break;
    case 3:
        count = -rows;
        break;
    default:
        break;
    }

    const brovin::Calculation c = brovin::calculate(count, period, dates, severities, year);
    for (double rate : c.rates) {
        FUZZ_CHECK(std::isfinite(rate));
        FUZZ_CHECK(!brovin::formatNumber(rate, brovin::Pattern::Rate).empty());
    }
    if (c.outcome != brovin::Outcome::Completed) {
        FUZZ_CHECK(c.rates.size() == static_cast<std::size_t>(c.pair));
        FUZZ_CHECK((c.outcome == brovin::Outcome::Incomplete) != brovin::messageFor(c).has_value());
        return 0;
    }
    FUZZ_CHECK(std::isfinite(c.area) && c.area >= 0.0);
    FUZZ_CHECK(c.loss.has_value() == (period > 0.0));
    if (c.loss)
        FUZZ_CHECK(std::isfinite(*c.loss));
    FUZZ_CHECK(c.meanRate.has_value() == (count >= 2));
    FUZZ_CHECK(count <= rows); // a count beyond the rows stops at the first missing row
    if (!c.meanRate)
        return 0;
    FUZZ_CHECK(std::isfinite(*c.meanRate));
    FUZZ_CHECK(c.rates.size() == static_cast<std::size_t>(count - 1));

    // Without substitutions the mean rate is the rise of the logit over the whole time.
    const double first = brovin::leadingNumber(severities.front());
    const double last = brovin::leadingNumber(severities[static_cast<std::size_t>(count - 1)]);
    bool plain = !substituted;
    for (std::int64_t k = 0; plain && k < count; ++k) {
        const double x = brovin::leadingNumber(severities[static_cast<std::size_t>(k)]);
        if (x == 100.0 ||
            (k > 0 && x == brovin::leadingNumber(severities[static_cast<std::size_t>(k - 1)])))
            plain = false;
    }
    if (plain) {
        const auto t0 = *brovin::readDate(dates.front(), year);
        const auto t1 = *brovin::readDate(dates[static_cast<std::size_t>(count - 1)], year);
        const double expected = (std::log(last / (100 - last)) - std::log(first / (100 - first))) /
                                static_cast<double>(brovin::daysBetween(t0, t1));
        FUZZ_CHECK(std::fabs(*c.meanRate - expected) <= 1e-9 * (1 + std::fabs(expected)));
    }
    return 0;
}
