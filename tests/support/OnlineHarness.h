// A page harness that is attached to a sandbox, for whatever talks to the web service or the game server.
#pragma once

#include <optional>

#include "base/Url.h"
#include "support/PageHarness.h"
#include "support/SandboxFixture.h"
#include "web/WebDataInitor.h"

namespace brakkon::test {

class OnlineHarness : public SandboxFixture, public PageHarness {
public:
    // The player is logged in to the messenger, and the web service has not heard of them.
    explicit OnlineHarness(int player = 1);

    // Gives the player a game profile and signs in, which is how the main page finds things.
    void signIn();
    // Runs the sign-in chain as far as it gets without time passing.
    std::optional<SignInResult> runChain();

    // What the messenger's service answers this player, as in askMessenger("friends").
    JsonValue askMessenger(const std::string& call, Form fields = {});

private:
    int player_;
};

}  // namespace brakkon::test
