/*
 * Runs the sandbox on a cached time, which starts at the harness's start and is refreshed from the
 * platform's clock at each poll.
 */
#include "support/SandboxFixture.h"

#include "support/Harness.h"

namespace brakkon::test {

SandboxFixture::SandboxFixture()
    : now_(Harness::kStartTime),
      sandbox_(sandbox::Options::forBuild(buildFolder(), data_.path(), [this] { return now_.count(); })) {}

PlatformConfig SandboxFixture::config(int player) const {
    return {.settings = Settings::load(sandbox_.settingsFile(player))};
}

void SandboxFixture::attach() {
    now_ = platform().clock().now();
    platform().loop().addSource(*this);
}

bool SandboxFixture::poll() {
    // Refreshed first, since the sandbox reads the time through its callback.
    now_ = platform().clock().now();
    return sandbox_.poll();
}

}  // namespace brakkon::test
