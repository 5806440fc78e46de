#include <thread>

#include "BareWindow.h"
#include "Comparison.h"
#include "app/ZoMobile.h"
#include "data/OptionInfo.h"
#include "engine/Diagnostics.h"
#include "platform/Gpu.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/PlatformConfig.h"
#include "sandbox/Sandbox.h"
#include "support/TempFolder.h"

namespace brakkon::bench {
namespace {

// The application on the real clock, until the touch prompt has been drawn.
void launchToPrompt(const PlatformConfig& config) {
    const SystemClock clock;
    Platform machine(config, clock);
    const Ref<ZoMobile> entry = make<ZoMobile>();
    OptionInfo::getInstance().isAgreementRead = true;
    Diagnostics::getInstance().textDrawn.connect(entry.get(), [&](std::string_view text, Rect) {
        if (text == "화면을 터치해주세요.") machine.exit();
    });
    machine.loop().run();
    machine.gpu().finish();
}

// The round that warms up does the first start's download. Both sides include closing their window.
void ReturningStart(benchmark::State& state) {
    const test::TempFolder folder;
    const SystemClock clock;
    sandbox::Sandbox services(
        sandbox::Options::forBuild(test::buildFolder(), folder.path(), [&] { return clock.now().count(); }));
    services.registerPlayer(1);
    const PlatformConfig config{.settings = Settings::load(services.settingsFile(1)),
                                .documentsFolder = folder.path(),
                                .packageFolder = test::buildFolder(),
                                .isHeadless = true};
    const std::jthread server([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (!services.poll()) std::this_thread::sleep_for(100us);
        }
    });
    compare(
        state, 5, [&] { launchToPrompt(config); }, showBareWindow);
}
BENCHMARK(ReturningStart)->Apply(asComparison);

}  // namespace
}  // namespace brakkon::bench
