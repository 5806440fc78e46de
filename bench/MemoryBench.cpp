/*
 * Runs two commands to their end, one after the other, and reports the ratio of their results
 * beside a target of 4: 120 against 40 MiB would give 3.
 */
#include <benchmark/benchmark.h>

#include "Process.h"

namespace brakkon::bench {
namespace {

void PeakMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const double ours = runToEnd({"bench-lobby-and-match"});
        const double reference = runToEnd({"bench-bare-window"});
        state.counters["ours_MiB"] = ours;
        state.counters["reference_MiB"] = reference;
        state.counters["ratio"] = ours / reference;
        state.counters["target"] = 4;
    }
}
// One round will do, since each would overwrite the counters of the last.
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brakkon::bench
