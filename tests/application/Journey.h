// The real application, headless, against the sandbox. A test that uses it fails on any sprite, label or
// sound that was asked for and does not exist, and on any dropped packet.
//
// With BRAKKON_STAGE=1280x720 in the environment, every launch has that stage unless it names its own.
#pragma once

#include <memory>
#include <optional>

#include <gmock/gmock.h>

#include "base/Object.h"
#include "support/Harness.h"
#include "support/SandboxFixture.h"

namespace brakkon::test {

class Application : public Harness {
public:
    Application(PlatformConfig config, Millis now);
    ~Application();

    // Accepts the terms and puts the resources in storage, unless an earlier launch has.
    void install();
    void markLastRanksSeen();
    // Fails on anything missing or dropped so far.
    void expectNothingAmiss() const;

private:
    Ref<Object> entry_;
};

class Journey : public testing::Test {
protected:
    ~Journey() override { quit(); }

    sandbox::Sandbox& server() { return services.server(); }

    // Starts the application, or starts it again: the documents folder and the sandbox stay as they are.
    void launch(std::optional<Size> stage = {});
    // The same, but with the terms accepted and the resources in storage.
    void launchInstalled(std::optional<Size> stage = {});
    // Touches the title screen and waits until it has handed over.
    void passTitle();
    // All of it for a player who is past the first set-up and has seen last week's ranks, up to the certified
    // link. Gives the member id.
    int startInLobby(std::optional<Size> stage = {});
    void quit();

    // The first player's account as the sandbox has it now.
    sandbox::Account account() { return server().accounts().player(server().widOf(1)); }
    // Fails unless the top bar shows that account's coins and gems.
    void expectBalances();
    // Waits for a message box with that text, and closes it with the button.
    void expectBox(const std::string& text, const std::string& button = "확인");

    SandboxFixture services;
    TempFolder documents;
    // For the next launch.
    PlatformConfig config = services.config();
    std::unique_ptr<Application> game;

private:
    Millis now_ = Harness::kStartTime;
};

}  // namespace brakkon::test
