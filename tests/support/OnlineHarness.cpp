/*
 * Sets up one player against the sandbox server, with the messenger's answers copied into the
 * profile before any sign-in. askMessenger() and runChain() both start their work, call settle()
 * and return what their callbacks have stored by then.
 */
#include "support/OnlineHarness.h"

#include <gtest/gtest.h>

#include "data/MyInfo.h"
#include "platform/Http.h"
#include "web/WebInfo.h"

namespace brakkon::test {

OnlineHarness::OnlineHarness(int player) : PageHarness(config(player)), player_(player) {
    attach();
    webInfo().kaTalkUserData = askMessenger("login");
    webInfo().kaTalkFriendData = askMessenger("friends");
    MyInfo::getInstance().copyProfile(webInfo().kaTalkUserData);
}

void OnlineHarness::signIn() {
    server().registerPlayer(player_);
    // An empty optional equals no SignInResult, so a chain that has not completed fails here too.
    ASSERT_EQ(runChain(), SignInResult{});
    server().journal().clear();
}

std::optional<SignInResult> OnlineHarness::runChain() {
    std::optional<SignInResult> outcome;
    Owner listener;
    const auto chain = make<WebDataInitor>();
    chain->COMPLETE_INIT.connect(&listener, [&](SignInResult result) {
        // A second completion fails the test, though its result still replaces the first.
        EXPECT_FALSE(outcome) << "the chain has completed twice";
        outcome = result;
    });
    chain->start();
    settle();
    return outcome;
}

JsonValue OnlineHarness::askMessenger(const std::string& call, Form fields) {
    JsonValue answer;
    Owner listener;
    const auto keep = [&](const HttpResponse& response) { answer = JsonValue::parse(asText(response.body)); };
    fields.emplace_back("account", std::to_string(player_));
    platform().http().send({server().address("/messenger/" + call), encodeForm(fields)}, {&listener, keep});
    settle();
    return answer;
}

}  // namespace brakkon::test
