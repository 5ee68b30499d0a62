// Writes a brovin-calc input file of many series to standard output, for the throughput
// benchmark: batch_generate [ROWS [SERIES [by-date]]] (default 2000000 rows in 20000 series).
// Every series is a plausible epidemic: assessments every few days with rising severities,
// some series named with a comma (quoted), some with a period of their own. The rows of a
// series stand together, or with "by-date" the file is sorted as a field book: the first
// assessment of every series, then the second of every series, and so on.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr long kFirstMarch2025 = 20148; // days since 1 January 1970

// The calendar date of a day counted from 1 January 1970.
void civilFromDays(long days, int& year, int& month, int& day)
{
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long doe = days - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

} // namespace

namespace {

struct Generator
{
    long rows = 0;
    long series = 0;

    [[nodiscard]] long rowsOf(long s) const { return rows / series + (s < rows % series ? 1 : 0); }

    // The line of assessment k of series s.
    void line(long s, long k, std::string& out) const
    {
        const long n = rowsOf(s);
        char name[64];
        if (s % 10 == 0)
            std::snprintf(name, sizeof name, "\"plot %ld, treated\"", s);
        else
            std::snprintf(name, sizeof name, "field %05ld", s);
        const char* period = s % 3 == 0 ? "60" : "";
        // From 1 March 2025, two days apart (one day apart in long series, which may run
        // into the following years).
        const long step = n * 2 <= 300 ? 2 : 1;
        const double shift = static_cast<double>(s % 7) * 0.3;
        int year = 0;
        int month = 0;
        int dayOfMonth = 0;
        civilFromDays(kFirstMarch2025 + k * step, year, month, dayOfMonth);
        const double x = n == 1 ? 0.5 : static_cast<double>(k) / static_cast<double>(n - 1);
        const double severity = 100.0 / (1.0 + std::exp(-(-7.0 + shift + 13.0 * x)));
        char text[160];
        std::snprintf(text, sizeof text, "%s,%d.%d.%d,%.3f,%s,row %ld\n", name, dayOfMonth, month,
                      year, severity, period, k);
        out += text;
    }
};

void flushIfLong(std::string& out, bool force = false)
{
    if (force || out.size() > (1 << 20)) {
        std::fwrite(out.data(), 1, out.size(), stdout);
        out.clear();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const Generator generator{argc > 1 ? std::atol(argv[1]) : 2000000,
                              argc > 2 ? std::atol(argv[2]) : 20000};
    const bool byDate = argc > 3 && std::string(argv[3]) == "by-date";
    if (generator.rows < 1 || generator.series < 1 || generator.series > generator.rows ||
        (argc > 3 && !byDate)) {
        std::fprintf(stderr, "usage: batch_generate [ROWS [SERIES [by-date]]]\n");
        return 2;
    }
    std::string out = "series,date,severity,period,note\n";
    long written = 0;
    if (byDate) {
        const long longest = generator.rowsOf(0);
        for (long k = 0; k < longest; ++k) {
            for (long s = 0; s < generator.series; ++s) {
                if (k < generator.rowsOf(s)) {
                    generator.line(s, k, out);
                    ++written;
                }
                flushIfLong(out);
            }
        }
    } else {
        for (long s = 0; s < generator.series; ++s) {
            for (long k = 0; k < generator.rowsOf(s); ++k) {
                generator.line(s, k, out);
                ++written;
                flushIfLong(out);
            }
        }
    }
    flushIfLong(out, true);
    return written == generator.rows ? 0 : 1;
}
