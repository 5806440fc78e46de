// Measures the game against a reference in one run, so that the result means the same on any machine.
//
//     void Sprites(benchmark::State& state) { compare(state, 1.1, drawWithEngine, drawWithSdl); }
//     BENCHMARK(Sprites)->Apply(asComparison);
#pragma once

#include <functional>

#include <benchmark/benchmark.h>

namespace brakkon::bench {

using Side = std::function<void()>;

// Runs the two sides in turns, after one round to warm up. Reports the counters `ours_ms` and `reference_ms`
// (medians), their `ratio`, and the `target` that the ratio must not exceed. The time shown is ours.
void compare(benchmark::State& state, double target, const Side& ours, const Side& reference);

// The same, for a side that says itself how many of its seconds count.
void compareTimed(benchmark::State& state, double target, const std::function<double()>& ours,
                  const Side& reference);

// The same, for a reference that says itself how many of its seconds count, as a program of its own does.
void compareBothTimed(benchmark::State& state, double target, const std::function<double()>& ours,
                      const std::function<double()>& reference);

void asComparison(benchmark::internal::Benchmark* benchmark);

}  // namespace brakkon::bench
