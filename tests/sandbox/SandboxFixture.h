// A sandbox on a clock that the test moves, and the means to call it over HTTP.
#pragma once

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Url.h"
#include "sandbox/Sandbox.h"
#include "support/TempFolder.h"

namespace brakkon::test {

using namespace sandbox;

class SandboxFixture : public testing::Test {
public:
    // Noon UTC on Saturday, 7 March 2015.
    static constexpr sandbox::Millis kStart = 1'425'729'600'000;

    struct Response {
        // 0 without an answer.
        int status = 0;
        std::string header;
        std::string body;
    };

    SandboxFixture();

    // Stops the sandbox, and starts one with the present options.
    void restart();
    void settle();
    // In steps, or it would take a chain of timers only one link further.
    void pass(sandbox::Millis span, sandbox::Millis step = 50);

    int webPort() const;
    Response exchange(const std::string& request);
    Response post(const std::string& path, const Form& form = {});

    // As the client enciphers a text.
    std::string encrypt(const std::string& text) const;
    // The parameters go enciphered, with the first player's ids unless they name others.
    JsonValue call(const std::string& operation, const JsonValue::Members& parameters = {}, Form plain = {});
    int codeOf(const std::string& operation, const JsonValue::Members& parameters = {});

    Account me() { return services->accounts().player(wid); }
    void change(const std::function<void(Account&)>& edit) { services->accounts().change(wid, edit); }
    // The first friend of whom that is true.
    Account friendWho(const std::function<bool(const Account&)>& fits);

    TempFolder folder;
    sandbox::Millis now = kStart;
    Options options;
    std::optional<Sandbox> services;
    // Of player 1, who is registered.
    int wid = 0;
};

}  // namespace brakkon::test
