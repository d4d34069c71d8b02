// The number routines a Go click runs for every field and every shown value.
#include <benchmark/benchmark.h>

#include <QString>
#include <cmath>
#include <vector>

#include "DisplayRules.h"
#include "SysUtils.h"

namespace {

QString LongNumber()
{
    // Pasted text: 400 digits still convert, only the range check refuses them.
    QString digits;
    for (int i = 0; i < 40; ++i)
        digits += QStringLiteral("1234567890");
    return digits;
}

// The captured text is built when the function is entered, before the loop starts the clock, so
// joining the 400 digits is not timed.
void BM_StrToFloat(benchmark::State& state, const QString& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(StrToFloat(text));
}
BENCHMARK_CAPTURE(BM_StrToFloat, frequency_100, QStringLiteral("100"));
BENCHMARK_CAPTURE(BM_StrToFloat, quality_0_7, QStringLiteral("0,7"));
BENCHMARK_CAPTURE(BM_StrToFloat, resistor_33, QStringLiteral("33"));
BENCHMARK_CAPTURE(BM_StrToFloat, capacitor_10, QStringLiteral("10"));
BENCHMARK_CAPTURE(BM_StrToFloat, quality_limit_0_29999, QStringLiteral("0,29999"));
BENCHMARK_CAPTURE(BM_StrToFloat, digits_400, LongNumber());

// The values the display rules hand over: tenths, from 0 to 99,9.
void BM_FloatToStr_Tenths(benchmark::State& state)
{
    std::vector<Extended> values;
    // Dividing a whole number gives the extended value nearest each tenth, 999 giving 99.9; adding
    // 0.1 step by step would pile up rounding errors.
    for (int n = 0; n < 1000; ++n)
        values.push_back(Extended(n) / 10.0L);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatToStr(values[i]));
        // Wraps from 999 to 0 by a comparison, which keeps a division out of the timed loop.
        i = i + 1 == values.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FloatToStr_Tenths);

// Values spread over all bands, below the lowest one included.
std::vector<double> Spread(double from, double to, int count)
{
    std::vector<double> values;
    // A list of count values has count - 1 equal steps, so count must be at least 2. From 1e-13 to
    // 1e-4 in 997 values the ratio is 1e9 to the power 1/996, about 1.021.
    const double ratio = std::pow(to / from, 1.0 / (count - 1));
    double x = from;
    for (int i = 0; i < count; ++i, x *= ratio)
        values.push_back(x);
    return values;
}

void BM_CapacitorDisplay(benchmark::State& state)
{
    // About one value in nine lies under 1e-12, so the path that returns nothing is timed as well.
    const std::vector<double> farads = Spread(1e-13, 1e-4, 997);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CapacitorDisplay(farads[i], CapacitorDecimals::One));
        benchmark::DoNotOptimize(CapacitorMarked(farads[i]));
        i = i + 1 == farads.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_CapacitorDisplay);

void BM_ResistorDisplay(benchmark::State& state)
{
    // The values from 0.5 up to 1 ohm, about forty of them, take the path without a result.
    const std::vector<double> ohms = Spread(0.5, 1e7, 997);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ResistorDisplay(ohms[i]));
        benchmark::DoNotOptimize(ResistorMarked(ohms[i]));
        i = i + 1 == ohms.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_ResistorDisplay);

}  // namespace

BENCHMARK_MAIN();
