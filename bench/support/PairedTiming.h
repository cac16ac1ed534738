#pragma once

#include "support/SyncTiming.h"

#include <benchmark/benchmark.h>

#include <ctime>

#include <sys/resource.h>

// A case of the program and its bare baseline measured in the same iterations: one untimed round
// of each first (cold caches and first-use costs stay out), then in every iteration both, the
// order swapped from one iteration to the next. The counters give per iteration the CPU time of
// the process (all its threads) and the wall time of each side in milliseconds, and their ratios;
// run with repetitions, the medians are the figures to quote. Of the wall time, they name what a
// side waited on: the disk (`_sync_ms`: its SQLite syncs and journal deletions, where the bench
// program installed sync_timing) and the processes it started (`_children_cpu_ms`: their CPU
// time, the engine's run of a baseline that runs it).
namespace paired_timing {

inline double seconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

struct Spent
{
    double cpu = 0.0;
    double wall = 0.0;
    double sync = 0.0;         // of the wall time, in SQLite's syncs
    double childrenCpu = 0.0;  // the CPU time of the child processes that ended meanwhile

    Spent& operator+=(const Spent& other)
    {
        cpu += other.cpu;
        wall += other.wall;
        sync += other.sync;
        childrenCpu += other.childrenCpu;
        return *this;
    }
};

inline double childrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + 1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

template <class Work>
Spent measure(Work&& work)
{
    const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID), wall = seconds(CLOCK_MONOTONIC);
    const double sync = sync_timing::waitedSeconds(), children = childrenCpuSeconds();
    work();
    Spent spent;
    spent.cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu;
    spent.wall = seconds(CLOCK_MONOTONIC) - wall;
    spent.sync = sync_timing::waitedSeconds() - sync;
    spent.childrenCpu = childrenCpuSeconds() - children;
    return spent;
}

// The counters of a case from the time both sides spent over all iterations.
inline void report(benchmark::State& state, const Spent& programTotal, const Spent& bareTotal)
{
    const double n = double(state.iterations());
    state.counters["program_cpu_ms"] = 1e3 * programTotal.cpu / n;
    state.counters["bare_cpu_ms"] = 1e3 * bareTotal.cpu / n;
    state.counters["program_wall_ms"] = 1e3 * programTotal.wall / n;
    state.counters["bare_wall_ms"] = 1e3 * bareTotal.wall / n;
    state.counters["cpu_ratio"] = bareTotal.cpu > 0.0 ? programTotal.cpu / bareTotal.cpu : 0.0;
    state.counters["wall_ratio"] = bareTotal.wall > 0.0 ? programTotal.wall / bareTotal.wall : 0.0;
    state.counters["program_sync_ms"] = 1e3 * programTotal.sync / n;
    state.counters["bare_sync_ms"] = 1e3 * bareTotal.sync / n;
    state.counters["program_children_cpu_ms"] = 1e3 * programTotal.childrenCpu / n;
    state.counters["bare_children_cpu_ms"] = 1e3 * bareTotal.childrenCpu / n;
}

template <class Program, class Bare>
void run(benchmark::State& state, Program&& program, Bare&& bare)
{
    program();
    bare();
    Spent programTotal, bareTotal;
    bool programFirst = true;
    for (auto _ : state) {
        Spent p, b;
        if (programFirst) {
            p = measure(program);
            b = measure(bare);
        } else {
            b = measure(bare);
            p = measure(program);
        }
        programFirst = !programFirst;
        programTotal += p;
        bareTotal += b;
    }
    report(state, programTotal, bareTotal);
}

}  // namespace paired_timing
