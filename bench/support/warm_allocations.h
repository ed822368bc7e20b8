#pragma once

#include <benchmark/benchmark.h>

#include "support/counting_allocator.h"

// Runs the benchmark's timed loop, one step an iteration, and answers how
// many times the loop called operator new.
template <typename Step>
long allocations_in_loop(benchmark::State& state, Step&& step) {
    const long before = allocations_so_far();
    for (auto _ : state) step();
    return allocations_so_far() - before;
}

// Runs the step warm_steps times first, so that the pools and the journal's
// record lists reach the size the step needs, then once an iteration. The
// allocations per iteration are reported under the counter's name; with a
// failure text, a run in which a warm step allocated is marked failed.
template <typename Step>
void measure_warm_steps(benchmark::State& state, int warm_steps, Step&& step, const char* counter,
                        const char* failure = nullptr) {
    for (int i = 0; i < warm_steps; ++i) step();
    const long allocated = allocations_in_loop(state, step);
    state.counters[counter] = benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    if (failure != nullptr && allocated != 0) state.SkipWithError(failure);
}
