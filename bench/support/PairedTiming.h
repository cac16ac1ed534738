#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

// A case of the program and its bare baseline measured in the same iterations: one untimed round
// of each first (cold caches and first-use costs stay out), then in every iteration both, the
// order swapped from one iteration to the next. The counters give per iteration the CPU time of
// the process (all its threads) and the wall time of each side in milliseconds, and their ratios;
// run with repetitions, the medians are the figures to quote.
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
};

template <class Work>
Spent measure(Work&& work)
{
    const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID), wall = seconds(CLOCK_MONOTONIC);
    work();
    return {seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu, seconds(CLOCK_MONOTONIC) - wall};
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
        programTotal.cpu += p.cpu;
        programTotal.wall += p.wall;
        bareTotal.cpu += b.cpu;
        bareTotal.wall += b.wall;
    }
    report(state, programTotal, bareTotal);
}

}  // namespace paired_timing
