// The calculation from texts, beside a reference loop that does only the arithmetic (four
// logarithms per pair) on numbers already parsed. Run:
//   build/bench/bench_calculation
// and compare each Calculation/N with Reference/N (the "ratio" counter gives it directly).

#include "calculation.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Series
{
    std::vector<std::string> dates;
    std::vector<std::string> severities;
    std::vector<double> days;
    std::vector<double> values;
};

// A steadily rising epidemic: one assessment a day from 1.1.2000 on, severities climbing
// from 0.01 towards 99 so that every pair passes.
Series makeSeries(int count)
{
    Series s;
    int year = 2000, month = 1, day = 1;
    static constexpr int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int k = 0; k < count; ++k) {
        const double severity = 0.01 + 98.99 * k / count;
        s.dates.push_back(std::to_string(day) + "." + std::to_string(month) + "." +
                          std::to_string(year));
        s.severities.push_back(std::to_string(severity));
        s.days.push_back(k);
        s.values.push_back(std::stod(s.severities.back()));
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int length = month == 2 && !leap ? 28 : monthDays[month - 1];
        if (++day > length) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    return s;
}

double reference(const Series& s)
{
    double area = 0.0;
    double rates = 0.0;
    for (std::size_t k = 0; k + 1 < s.values.size(); ++k) {
        const double x1 = s.values[k], x2 = s.values[k + 1];
        const double dt = s.days[k + 1] - s.days[k];
        const double l1 = std::log((100 - x1) / (100 - x2));
        const double l2 = std::log(x2 * (100 - x1) / (x1 * (100 - x2)));
        area += dt * l1 / l2;
        rates += std::log(x2 / (100 - x2)) - std::log(x1 / (100 - x1));
    }
    return area + rates;
}

double secondsOf(const auto& work, int repeats)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Reference(benchmark::State& state)
{
    const Series s = makeSeries(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(reference(s));
}

void Calculation(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const Series s = makeSeries(count);
    for (auto _ : state) {
        auto result = brovin::calculate(count, 52, s.dates, s.severities, 2000);
        benchmark::DoNotOptimize(result);
    }
    // The same two loops timed side by side, for the ratio.
    const int repeats = count < 100 ? 20000 : count < 5000 ? 200 : 20;
    const double calc = secondsOf(
        [&] {
            benchmark::DoNotOptimize(brovin::calculate(count, 52, s.dates, s.severities, 2000));
        },
        repeats);
    const double ref = secondsOf([&] { benchmark::DoNotOptimize(reference(s)); }, repeats);
    state.counters["ratio"] = calc / ref;
}

} // namespace

BENCHMARK(Reference)->Arg(3)->Arg(1000)->Arg(32767);
BENCHMARK(Calculation)->Arg(3)->Arg(1000)->Arg(32767);
BENCHMARK_MAIN();
