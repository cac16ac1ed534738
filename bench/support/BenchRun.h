#pragma once

#include "platform/ProcessHeap.h"
#include "platform/ProcessTimeZone.h"
#include "support/SyncTiming.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <vector>

// Runs the registered benchmarks of a program (every bench main calls this):
// - The process's heap and its local time zone (read once) are set as the program sets its own
//   at start-up, for the program's side and the baseline's alike.
// - Unless the command line says otherwise, each benchmark runs three times in random
//   interleaving with the others, and the mean, median and spread of the three are reported
//   (quote the medians): the first case of a process no longer pays its cold start alone.
// - SQLite's syncs and journal deletions are timed (sync_timing), so that a case measured in
//   wall time can say how much of it waited on the disk.
// - Every temporary folder the benchmarks make (projects of up to a gigabyte, also those of
//   fixtures kept to the end of the program) lies inside one folder of the run, removed at its end.
inline int runBenchmarks(int argc, char** argv)
{
    ProcessHeap::keepMemoryForLargeArrays();
    ProcessTimeZone::readZoneFileOnce();
    sync_timing::install();
    // In the system's temporary folder, before TMPDIR points into it; static, so that it goes
    // after the fixtures that benchmarks keep in static variables (made later, destroyed earlier).
    static QTemporaryDir runFolder;
    if (runFolder.isValid())
        qputenv("TMPDIR", QFile::encodeName(runFolder.path()));

    auto given = [&](const char* flag) {
        for (int i = 1; i < argc; ++i)
            if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0)
                return true;
        return false;
    };
    static char repetitions[] = "--benchmark_repetitions=3";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> args(argv, argv + argc);
    if (!given("--benchmark_repetitions"))
        args.push_back(repetitions);
    if (!given("--benchmark_enable_random_interleaving"))
        args.push_back(interleaving);
    if (!given("--benchmark_report_aggregates_only") && !given("--benchmark_display_aggregates_only"))
        args.push_back(aggregates);
    int count = int(args.size());
    args.push_back(nullptr);

    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
