/*
 * Compares a whole start of the game, on documents kept between rounds, with that of a bare
 * window. The sandbox is polled from a thread of its own, since runToEnd blocks the measuring
 * thread until the process ends.
 */
#include <thread>

#include "Comparison.h"
#include "Process.h"
#include "platform/Clock.h"
#include "sandbox/Sandbox.h"
#include "support/TempFolder.h"

namespace brakkon::bench {
namespace {

// Both sides are fresh processes. The round that warms up does the first start's download.
void ReturningStart(benchmark::State& state) {
    const test::TempFolder folder;
    const SystemClock clock;
    sandbox::Sandbox services(
        sandbox::Options::forBuild(test::buildFolder(), folder.path(), [&] { return clock.now().count(); }));
    services.registerPlayer(1);
    const std::vector<std::string> game{"bench-to-prompt", "--settings", services.settingsFile(1),
                                        "--documents", folder.path()};
    // Declared last, so it is stopped and joined before the services, clock and folder are
    // destroyed.
    const std::jthread server([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (!services.poll()) std::this_thread::sleep_for(100us);
        }
    });
    compare(
        state, 5, [&] { runToEnd(game); }, [] { runToEnd({"bench-bare-window"}); });
}
BENCHMARK(ReturningStart)->Apply(asComparison);

}  // namespace
}  // namespace brakkon::bench
