#include "support/BenchRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>

// The helpers run inside the program, which always has an application object (the wait cursor
// needs one); the benchmarks draw nothing, so the offscreen platform serves.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
