#pragma once
// What a benchmark runner over Qt widgets starts and ends with.

#include <benchmark/benchmark.h>

#include <QApplication>

namespace bench_detail {
// Qt sees only the program name; the command line is the benchmark's.
struct QtArguments {
    explicit QtArguments(char* program) : argv{program, nullptr}
    {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int argc = 1;
    char* argv[2];
};
}  // namespace bench_detail

// The application, offscreen unless a display is chosen (QT_QPA_PLATFORM=xcb
// under Xvfb includes the transfer to the X server).
class BenchmarkApplication : private bench_detail::QtArguments, public QApplication {
public:
    explicit BenchmarkApplication(char* program) : QtArguments(program), QApplication(argc, argv) {}
};

// Runs the benchmarks the command line chooses; 1 on an argument it does not know.
inline int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
