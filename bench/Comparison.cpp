/*
 * Times two sides in turns and reports the ratio of their median times. The three entry points
 * form a chain: each wraps a plain side in secondsOf until both return seconds, and
 * compareBothTimed does the measuring.
 */
#include "Comparison.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace brakkon::bench {
namespace {

// Enough for a median that a busy machine does not shift.
constexpr int kRounds = 41;

double secondsOf(const Side& side) {
    const auto start = std::chrono::steady_clock::now();
    side();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty; 41 times
// give the one at index 20.
double median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

}  // namespace

void compare(benchmark::State& state, double target, const Side& ours, const Side& reference) {
    compareTimed(
        state, target, [&] { return secondsOf(ours); }, reference);
}

void compareTimed(benchmark::State& state, double target, const std::function<double()>& ours,
                  const Side& reference) {
    compareBothTimed(state, target, ours, [&] { return secondsOf(reference); });
}

void compareBothTimed(benchmark::State& state, double target, const std::function<double()>& ours,
                      const std::function<double()>& reference) {
    // These results are thrown away, but whatever the sides count for themselves includes this
    // extra call.
    ours();
    reference();
    std::vector<double> ourTimes;
    std::vector<double> referenceTimes;
    for ([[maybe_unused]] const auto round : state) {
        ourTimes.push_back(ours());
        referenceTimes.push_back(reference());
        state.SetIterationTime(ourTimes.back());
    }
    // A side that found its work not done has said so, and there is nothing to compare.
    if (ourTimes.empty()) return;
    // Medians of 3 ms and 2 ms give 1.5, which meets a target of 1.5 or more.
    const double ratio = median(ourTimes) / median(referenceTimes);
    state.counters["ours_ms"] = median(ourTimes) * 1000;
    state.counters["reference_ms"] = median(referenceTimes) * 1000;
    state.counters["ratio"] = ratio;
    state.counters["target"] = target;
    state.SetLabel(ratio <= target ? "met" : "MISSED");
}

void asComparison(benchmark::internal::Benchmark* benchmark) {
    // UseManualTime makes the library take the time from SetIterationTime instead of its own
    // clock.
    benchmark->UseManualTime()->Iterations(kRounds)->Unit(benchmark::kMillisecond);
}

}  // namespace brakkon::bench
