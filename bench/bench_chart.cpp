// The chart panel alone, offscreen: refilling it with the 100 points of a
// high-pass plot inside one handler, and one repaint of a plot that holds
// them, at the size of the high-pass chart.
//
// Refills alternate between two cut-off frequencies, so every one rescales
// the axes as a new calculation does.
#include <benchmark/benchmark.h>

#include <QPixmap>
#include <QTest>
#include <array>
#include <cmath>

#include "Charts.h"
#include "Events.h"
#include "QtBenchmark.h"

namespace {

constexpr int PointCount = 100;

struct Curve {
    std::array<double, PointCount> x, y;
};

// From a third of the cut-off frequency over 30:1, with Q 0.7.
Curve HighPassCurve(double cutoff)
{
    Curve curve;
    for (int i = 0; i < PointCount; ++i) {
        const double f = cutoff / 3 * std::pow(30.0, i / double(PointCount)), x = f / cutoff;
        const double c = x / 0.7, b = (1 - x * x) * (1 - x * x);
        curve.x[i] = f;
        curve.y[i] = 20 * std::log10(x * x / std::sqrt(c * c + b));
    }
    return curve;
}

const Curve curves[] = {HighPassCurve(100), HighPassCurve(120)};

// The high-pass chart as the ondavi window sets it up.
void SetUp(TChart& chart)
{
    chart.resize(257, 169);
    chart.setSeriesColor(QColor(0, 0, 255));
    chart.setBottomAxisLogarithmic(true);
    chart.setBottomAxisTitle(QStringLiteral("f"));
    chart.setLeftAxisTitle(QStringLiteral("dB"));
}

void Fill(TLineSeries* series, const Curve& curve)
{
    platform::CallHandler([&] {
        series->Clear();
        for (int i = 0; i < PointCount; ++i)
            series->AddXY(curve.x[i], curve.y[i], QString(), SeriesOwnColor);
    });
}

void BM_Chart_Refill(benchmark::State& state)
{
    TChart chart;
    SetUp(chart);
    int next = 0;
    for (auto _ : state) {
        Fill(chart.Series(0), curves[next]);
        next = 1 - next;
    }
}
BENCHMARK(BM_Chart_Refill)->Unit(benchmark::kMicrosecond);

void BM_Chart_Repaint(benchmark::State& state)
{
    TChart chart;
    SetUp(chart);
    Fill(chart.Series(0), curves[0]);
    chart.show();
    if (!QTest::qWaitForWindowExposed(&chart)) {
        state.SkipWithError("the chart did not appear");
        return;
    }
    for (auto _ : state) {
        QPixmap pixmap = chart.grab();
        benchmark::DoNotOptimize(pixmap);
    }
}
BENCHMARK(BM_Chart_Repaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    BenchmarkApplication app(argv[0]);
    return RunBenchmarks(argc, argv);
}
