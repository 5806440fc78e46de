/*
 * Drives the messenger interface and the push connector and compares what they report with
 * expected strings. In the messenger tests a local HTTP server plays the service: a test sets the
 * server's answers, calls an operation, taps dialog buttons where needed and reads the collected
 * events. The extension answers after the call and the substitute during it, so the moment at
 * which a test looks matters.
 */
#include <gmock/gmock.h>

#include "messenger/KakaoExtensionInterface.h"
#include "messenger/ZSP2HttpConnector.h"
#include "platform/Stage.h"
#include "platform/views/TextBox.h"
#include "support/Harness.h"
#include "support/HttpServer.h"

namespace brakkon::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The server's address is needed for the settings, so WithHttpServer has to stand before Harness:
// bases are built in the order of this list.
struct Messenger : testing::Test, WithHttpServer, Harness {
    Messenger()
        : Harness({.settings = {.messengerService = server.address(),
                                .messengerAccount = "2",
                                .paymentExtensionKey = "e"}}) {
        setKi(make<KakaoExtensionInterface>());
        listen();
    }

    // The connection belongs to the interface installed at that moment, so replacing the interface
    // calls for listen again.
    void listen() {
        ki().status.connect(
            &owner, [this](const StatusEvent& event) { answers.push_back(event.level + ' ' + event.code); });
    }

    // What has been answered since the last look.
    std::vector<std::string> heard() {
        settle();
        return std::exchange(answers, {});
    }

    Serving serving{server};
    Owner owner;
    std::vector<std::string> answers;
};

TEST_F(Messenger, TheSubstituteAnswersFourOperationsDuringTheCallAndIgnoresTheRest) {
    setKi(make<KakaoInterface>());
    listen();
    ki().splash();
    ki().getFriends();
    ki().getSystemInfomation();
    ki().notice("a", "b");
    // Reads the list without heard, which would settle first and hide whether the answers came
    // during the calls.
    EXPECT_THAT(
        std::exchange(answers, {}),
        ElementsAre(testing::ContainsRegex(R"(^InitComplete \{"user_id":[0-9]{17},)"),
                    testing::ContainsRegex(R"(^GetFriends .*"friends_count":5,.*"user_id":-[0-9]{17},)"),
                    testing::ContainsRegex("^getSystemInfomation .*network_operator_name"), "Notice ok"));
    ki().alertDialog();
    ki().logOut();
    ki().inappPayload("gem", 1, "k");
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Messenger, TheExtensionHandsOnWhatTheServiceSaysAsALaterEvent) {
    const std::string login = R"({"status":0,"user_id":-88123456789012345})";
    server.answers["/messenger/login"] = {login};
    server.answers["/messenger/message"] = {R"({"status":-16})"};
    ki().getSystemInfomation();
    // Read unsettled on purpose: the extension's answer is not there yet when the call returns.
    EXPECT_THAT(answers, IsEmpty());
    ki().splash();
    EXPECT_THAT(heard(), ElementsAre(HasSubstr("GetPhoneInformation {"), "InitComplete " + login));

    ki().sendMessage("-7", "a&b");
    EXPECT_THAT(heard(), ElementsAre(R"(SendMessage {"status":-16})"));
    // The ampersand must go out as %26, or the form would end the text after the a.
    EXPECT_EQ(server.requests.back().body, "to=-7&text=a%26b&account=2");
}

TEST_F(Messenger, APaymentIsConfirmedFirstAndAlwaysAnswered) {
    const auto pay = [&](const char* button) {
        ki().inappPayload("gem100", 100, "k");
        EXPECT_THAT(platform().stage().findView<TextBox>()->caption(), HasSubstr("돈이 나가지 않습니다"));
        tapText(button);
        return heard();
    };
    EXPECT_THAT(pay("취소"), ElementsAre("InappPayloadComplete -1005"));
    EXPECT_THAT(server.requests, IsEmpty());

    // Record and signature are joined by five slashes, so {} and signed become {}/////signed. A
    // negative status is passed on as the code, while success without a record and an answer that
    // is not JSON both end as -1000.
    const std::pair<const char*, std::string> outcomes[] = {
        {R"({"status":0,"record":"{}","signature":"signed"})", "{}/////signed"},
        {R"({"status":-1002})", "-1002"},
        {R"({"status":0})", "-1000"},
        {"<html>", "-1000"}};
    for (const auto& [answer, code] : outcomes) {
        server.answers["/messenger/purchase"] = {answer};
        EXPECT_THAT(pay("구매"), ElementsAre("InappPayloadComplete " + code));
    }
    EXPECT_EQ(server.requests.back().body, "product=gem100&key=k&extensionKey=e&account=2");
}

TEST_F(Messenger, NothingIsLeftUnansweredWhenTheServiceFails) {
    // This answer is held back, so only the time skipped below can end the request.
    server.answers["/messenger/logout"] = {.isHeld = true};
    ki().getFriends();
    ki().sendMessage("1", "hello");
    ki().logOut();
    ki().unregister();
    ki().sendPaymentInfo("6050");
    advance(21s);
    EXPECT_THAT(heard(), testing::UnorderedElementsAre(HasSubstr(R"("app_friends_info":[])"),
                                                       HasSubstr(R"(SendMessage {"status":-1,"message")"),
                                                       "LogOut failed", "Unregister failed",
                                                       "SendPaymentInfo failed"));
    // The first failed login offers a retry and the second is closed by quitting, which makes two
    // requests but a single answer.
    ki().splash();
    tapText("다시 시도");
    tapText("종료");
    EXPECT_THAT(heard(), ElementsAre("InitComplete exit"));
    EXPECT_EQ(std::ranges::count(server.paths(), "/messenger/login"), 2);
}

TEST_F(Messenger, EveryNoticeIsAnsweredAndTheExitQuestionIsAskedOnce) {
    ki().notice("공지사항", "하나");
    ki().notice("공지사항", "둘");
    ki().alertDialog();
    ki().alertDialog();
    // The question is answered before both notices though it came after them, and the single no
    // shows that the second alertDialog added no second question.
    for (const char* button : {"아니오", "확인", "확인"}) tapText(button);
    ki().alertDialog();
    tapText("예");
    EXPECT_THAT(heard(), ElementsAre("CloseComplete no", "Notice ok", "Notice ok", "CloseComplete yes"));
    EXPECT_FALSE(findText("예"));
}

struct Push : testing::Test, Harness {};

TEST_F(Push, RegistersAfterInitialisingAndReportsEachRequest) {
    const auto connector = make<ZSP2HttpConnector>();
    std::vector<std::string> types;
    EXPECT_TRUE(connector->initialize("0", "vandrel", "1.0.0", "7"));
    // Connected after initialize and still told of the registration, so that report comes later
    // than the call that causes it.
    connector->reported.connect(connector.get(), [&](const auto& event) { types.push_back(event.type); });
    EXPECT_TRUE(connector->sendUpdatePushInfo(true) && connector->sendUpdateDeviceInfo() &&
                connector->sendAllReadPushData());
    settle();
    EXPECT_THAT(types, ElementsAre("sendPushRegistration", "sendUpdatePushInfo", "sendUpdateDeviceInfo",
                                   "sendAllReadPushData"));
}

TEST_F(Push, AResultOfAnotherTypeOrAMissingExtensionCountsAsNothing) {
    // Such an extension still counts as supported, but its string result fails like a missing
    // extension: false for a request, 0 for a resource.
    struct Confused : ExtensionContext {
        JsonValue call(std::string_view, const Arguments&) override { return "1"; }
    };
    for (const auto& factory : {Extensions::Factory(make<Confused>), Extensions::Factory()}) {
        Extensions::getInstance().install(ZSP2HttpConnector::EXTENSION_ID, factory);
        const auto connector = make<ZSP2HttpConnector>();
        EXPECT_EQ(connector->isSupported(), factory != nullptr);
        EXPECT_FALSE(connector->sendPushRegistration(true));
        EXPECT_EQ(connector->getResource("icon"), 0);
    }
}

}  // namespace
}  // namespace brakkon::test
