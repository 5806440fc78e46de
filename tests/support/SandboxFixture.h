// The sandbox in the test's own process, on free ports and with accounts of its own. It comes first, since
// the platform is made from its settings:
//
//     SandboxFixture services;
//     Harness game(services.config());
//     services.attach();
#pragma once

#include "platform/Loop.h"
#include "platform/PlatformConfig.h"
#include "sandbox/Sandbox.h"
#include "support/TempFolder.h"

namespace brakkon::test {

class SandboxFixture : private EventSource {
public:
    SandboxFixture();

    // With the settings that the sandbox has written for player 1 or 2.
    PlatformConfig config(int player = 1) const;
    // From now on the present platform's loop runs the sandbox, by that platform's clock. It must outlive the
    // platform, and can be attached to the next one.
    void attach();

    sandbox::Sandbox& server() { return sandbox_; }

private:
    bool poll() override;

    TempFolder data_;
    Millis now_;
    sandbox::Sandbox sandbox_;
};

}  // namespace brakkon::test
