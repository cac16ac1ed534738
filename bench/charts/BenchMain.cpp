#include "support/BenchRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>

// The charts draw into an offscreen window: the offscreen platform serves.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
