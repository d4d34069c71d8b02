// One press of Go on the real window, as the program builds it, offscreen
// unless a display is chosen (QT_QPA_PLATFORM=xcb under Xvfb includes the
// transfer to the X server).
//
// Between clicks, outside the timed part, the frequency field alternates
// between two values and the window settles, so every click writes new
// part values and, in ondavi, new curves and axis ranges.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <chrono>
#include <cstdio>

#include "Forms.h"
#include "QtBenchmark.h"
#include "Unit1.h"

namespace {

// Sees every event the application delivers, to tell when the window has settled.
class EventCounter : public QObject {
public:
    long long events = 0;
    long long paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        ++events;
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

EventCounter* counter = nullptr;

// Delivers posted events until a pass delivers none: layout, scene updates
// and the paints they cause each post the next step.
int Settle()
{
    int passes = 0;
    for (; passes < 100; ++passes) {
        const long long before = counter->events;
        QCoreApplication::processEvents();
        if (counter->events == before)
            break;
    }
    return passes;
}

void NextFrequency()
{
    static bool high = false;
    high = !high;
    Form1->Edit1->SetText(high ? QStringLiteral("120") : QStringLiteral("100"));
}

using Clock = std::chrono::steady_clock;

void BM_GoClick_Handlers(benchmark::State& state)
{
    for (auto _ : state) {
        NextFrequency();
        Settle();
        const auto start = Clock::now();
        Form1->Button2->click();
        const auto stop = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        Settle();
    }
}
BENCHMARK(BM_GoClick_Handlers)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same click until the window has painted the result.
void BM_GoClick_WithRepaint(benchmark::State& state)
{
    long long paints = 0;
    long long passes = 0;
    for (auto _ : state) {
        NextFrequency();
        Settle();
        const long long paintsBefore = counter->paints;
        const auto start = Clock::now();
        Form1->Button2->click();
        passes += Settle();
        const auto stop = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        paints += counter->paints - paintsBefore;
    }
    state.counters["paints"] = benchmark::Counter(double(paints), benchmark::Counter::kAvgIterations);
    state.counters["passes"] = benchmark::Counter(double(passes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GoClick_WithRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    BenchmarkApplication app(argv[0]);
    QCoreApplication::setApplicationName(QStringLiteral(PROGRAM_NAME));
    // A blinking cursor would add a repaint now and then to any click.
    QApplication::setCursorFlashTime(0);
    Application->Initialize();

    EventCounter events;
    counter = &events;
    app.installEventFilter(&events);

    Form1 = new TForm1;
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1)) {
        std::fprintf(stderr, "the window did not appear\n");
        return 1;
    }
    Settle();

    const int result = RunBenchmarks(argc, argv);
    delete Form1;
    Form1 = nullptr;
    return result;
}
