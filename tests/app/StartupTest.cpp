/*
 * Takes the application through its start-up against the sandbox server, from the first launch to
 * the touch prompt, and also checks two helpers start-up needs: the parser of the messenger's
 * answers and the comparison of versions. A Startup test usually sets what the server will answer
 * or withhold, launches, steps the game until some text shows, and then looks at the exit code,
 * the opened links, the server's journal or the game's singletons. The server has to be set up
 * before the launch, because the launch sets the requests going. A second launch within a test
 * keeps the documents folder and carries the game's clock on, which is how a first start is
 * compared with a later one.
 */
#include <chrono>

#include "app/MessengerAnswer.h"
#include "application/Journey.h"
#include "data/MessageList.h"
#include "data/MyInfo.h"
#include "data/OptionInfo.h"
#include "engine/SoundManager.h"
#include "messenger/KakaoInterface.h"
#include "platform/Loop.h"
#include "platform/Stage.h"
#include "platform/views/TextBox.h"
#include "screens/startup/LoadingLayer.h"
#include "ui/Navigator.h"
#include "web/Web.h"

namespace brakkon::test {
namespace {

using sandbox::Notice;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kPrompt = "화면을 터치해주세요.";

struct Startup : Journey {
    // Gives the outcome back instead of failing, so a test can also expect that a text stays away.
    // Such a check steps through the whole three seconds.
    bool reaches(std::string_view text) {
        return game->runUntil([&] { return game->findText(text).has_value(); }, 3s);
    }

    // The list of links is not cleared here, so it grows over all launches of one test.
    void launchAndWatchLinks() {
        launchInstalled();
        platform().urlOpened.connect(&owner, [this](const std::string& url) { opened.push_back(url); });
    }

    // Empty while the game runs. A comparison with 0 therefore fails for a game that has not ended
    // as well as for one that ended with another code.
    static std::optional<int> exitCode() { return platform().loop().exitCode(); }

    Owner owner;
    std::vector<std::string> opened;
};

// Keeps each call as the function's name followed by its arguments as a JSON array, so one string
// comparison covers both.
struct RecordingPush : ExtensionContext {
    JsonValue call(std::string_view function, const Arguments& arguments) override {
        calls.push_back(std::string(function) + JsonValue::array(arguments).dump());
        // Reported from within the call, and after it has been recorded, so whatever the
        // registration sets off is listed behind "initialize".
        if (function == "initialize") report({"0", "sendPushRegistration"});
        return true;
    }

    std::vector<std::string> calls;
};

TEST(MessengerAnswer, KeepsEveryDigitOfAnIdAndNoMarkup) {
    // A double is exact only up to 2^53, about 9.0e15, so the first id would lose its last digits
    // as a number. The second is too large for 64 bits, and its plus sign is not JSON.
    const JsonValue answer = parseMessengerAnswer(
        R"({"user_id":-88145678901234567,"nickname":"<b>탱크</b>","friends":[{"user_id":+99999999999999999999}]})");
    EXPECT_TRUE(answer["user_id"].isText());
    EXPECT_EQ(answer["user_id"].toText(), "-88145678901234567");
    EXPECT_EQ(answer["friends"].items().at(0)["user_id"].toText(), "+99999999999999999999");
    // Only the angle brackets go; the letters and the slash between them stay.
    EXPECT_EQ(answer["nickname"].toText(), "b탱크/b");
    EXPECT_FALSE(parseMessengerAnswer(R"({"user_id":)").exists());

    // A friend list of many thousands reads in one pass; quoting them one by one took minutes.
    constexpr int kFriends = 100'000;
    std::string friends = R"({"friends_info":[)";
    for (int i = 0; i < kFriends; ++i)
        friends += R"({"user_id":)" + std::to_string(88123456789012345 + i) + "},";
    // Every entry ends in a comma, and the last one is overwritten with the closing bracket.
    friends.back() = ']';
    const auto start = std::chrono::steady_clock::now();
    const std::vector<JsonValue> list = parseMessengerAnswer(friends + "}")["friends_info"].items();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_EQ(list.size(), std::size_t{kFriends});
    // The last id is 88123456789012345 + 99999.
    EXPECT_EQ(list.back()["user_id"].toText(), "88123456789112344");
}

TEST(Versions, AreComparedByTheirFirstThreeNumbers) {
    // The parts are compared as numbers: 10 is above 9, though as text "1.2.10" sorts before
    // "1.2.9". A shorter version is decided by the parts it has.
    for (const char* higher : {"1.2.10", "1.3", "2"})
        EXPECT_TRUE(LoadingLayer::versionCompire("1.2.9", higher));
    for (const char* other : {"1.2.9", "1.2.9.5", "1.1.99", "", "x.y"}) {
        EXPECT_FALSE(LoadingLayer::versionCompire("1.2.9", other)) << other;
    }
}

TEST_F(Startup, TheTermsScrollInsistOnTheRequiredBoxesAndCloseTheGame) {
    // Launched without install(), which would accept the terms. The stage is fixed because the
    // touches below are plain stage coordinates.
    launch(Size{1280, 720});
    ASSERT_TRUE(reaches("동의"));
    game->drag({200, 360}, {700, 100}, 3);
    const View* terms = platform().stage().findView([](View& view) {
        return view.bounds().contains({300, 300});
    });
    // A cast to a reference throws if another kind of view lies at that point.
    EXPECT_EQ(dynamic_cast<const TextBox&>(*terms).scroll(), 3);

    game->tap({200, 390});
    game->tapText("동의");
    EXPECT_TRUE(game->findText(MessageList::getInstance().getMessage(40006)));
    game->saveScreen("start-terms-reminder");
    game->tapText("확인");
    game->tapSprite("btn_close");
    EXPECT_EQ(exitCode(), 0);
    EXPECT_FALSE(OptionInfo::getInstance().isAgreementRead);
}

TEST_F(Startup, AWebNoticeCanBePutAwayForTheDay) {
    const Notice page{Notice::Page, server().address("/site/notice.html")};
    // Two closings lead to the prompt although three notices are sent: the one with a file address
    // is not shown.
    server().web().notices = {page, {Notice::Page, "file:///etc/passwd"}, page};
    launchInstalled();
    game->tapText("오늘 하루 보지 않기");
    game->tapText("닫기");
    EXPECT_FALSE(reaches(kPrompt));
    game->tapText("닫기");
    EXPECT_TRUE(reaches(kPrompt));

    // Only the first page was put away, but the second has the same address, so neither comes back
    // on the same day.
    launchInstalled();
    EXPECT_TRUE(reaches(kPrompt));
    // Has to come before the launch, which takes over the time of the game it replaces.
    game->clock().advance(24h);
    launchInstalled();
    EXPECT_TRUE(reaches("닫기"));
}

TEST_F(Startup, AForcedNoticeIsShownAloneAndEndsTheGameOnADevice) {
    server().web().notices = {
        {Notice::Dialog, "소식"}, {Notice::Forced, "점검"}, {Notice::InvitationText, "초대"}};
    launchInstalled();
    game->tapText("확인");
    EXPECT_EQ(exitCode(), 0);
    // The ordinary dialog stands first in the list, yet it does not follow the forced one.
    EXPECT_FALSE(game->findText("확인"));
    EXPECT_EQ(web().INVITEMESSAGE, "초대");

    // The configuration is read at the launch. With this processor the same forced notice no
    // longer keeps the game from its prompt.
    config.settings.cpu = "x86";
    launchInstalled();
    EXPECT_TRUE(reaches(kPrompt));
}

TEST_F(Startup, ALoginThatIsDeclinedOrUnreadableEndsTheGame) {
    const std::string complaint = "brakkon: the messenger's login answer cannot be read\n";
    for (const std::string answer : {"exit", "[]", "{\"user_id\":", ""}) {
        SCOPED_TRACE(answer);
        launch();
        ASSERT_TRUE(reaches("동의"));
        testing::internal::CaptureStderr();
        // The test speaks for the messenger here. "exit" is a refusal and ends the game quietly
        // with success; the other answers are no readable objects and end it with a complaint and
        // a failure code.
        ki().status.emit({KakaoEvent::INIT_COMPLETE, answer});
        EXPECT_EQ(testing::internal::GetCapturedStderr(), answer == "exit" ? "" : complaint);
        EXPECT_EQ(exitCode(), answer == "exit" ? EXIT_SUCCESS : EXIT_FAILURE);
        EXPECT_FALSE(webInfo().kaTalkUserData.exists());
    }
}

TEST_F(Startup, AnswersThatAreNoObjectsMeanNoNoticesAndNoFriends) {
    server().faults().garble("notice");
    // The desktop messenger would mend a bad answer of its service, so the test answers in its place.
    server().faults().delay("/messenger/friends", 15000);
    launchInstalled();
    // The login has to be through before the friends' answer is put in, as in a real start.
    ASSERT_TRUE(game->runUntil([] { return webInfo().kaTalkUserData.exists(); }));
    ki().status.emit({KakaoEvent::GET_FRIENDS, "[oops"});
    EXPECT_TRUE(reaches(kPrompt));
    EXPECT_THAT(webInfo().arrToSendKid(), IsEmpty());
}

TEST_F(Startup, PushIsSwitchedOnAtTheFirstRegistrationOnly) {
    std::vector<Ref<RecordingPush>> contexts;
    launchInstalled();
    // The factory keeps a reference to each context it makes, so the calls of both starts can be
    // read afterwards.
    Extensions::getInstance().install(Extensions::kPushId,
                                      [&] { return contexts.emplace_back(make<RecordingPush>()); });
    ASSERT_TRUE(reaches(kPrompt));
    navigator().startGame();
    game->step();
    ASSERT_TRUE(reaches(kPrompt));

    const std::string initialize =
        R"(initialize["0","vandrel","1.0.0",")" + MyInfo::getInstance().user_id + "\"]";
    ASSERT_THAT(contexts, SizeIs(2));
    EXPECT_THAT(contexts[0]->calls, ElementsAre(initialize, R"(sendUpdatePushInfo[true,""])",
                                                R"(sendUpdateDeviceInfo[""])", R"(sendAllReadPushData[""])"));
    // The second context reports its registration too, but nothing more is sent after it.
    EXPECT_THAT(contexts[1]->calls, ElementsAre(initialize));
}

TEST_F(Startup, AnUpdateIsForcedOrOffered) {
    server().web().lowestVersion = "1.0.1";
    launchAndWatchLinks();
    ASSERT_TRUE(reaches("확인"));
    game->saveScreen("start-update");
    game->tapSprite("btn_close");
    EXPECT_EQ(exitCode(), 0);
    EXPECT_THAT(opened, ElementsAre("market://details?id=" + config.settings.storePackage));

    // The lowest version now equals the game's own 1.0.0, so only the recommendation is left, and
    // that can be declined.
    server().web().lowestVersion = "1.0.0";
    server().web().recommendedVersion = "1.0.1";
    launchAndWatchLinks();
    game->tapText("아니오");
    EXPECT_TRUE(reaches(kPrompt));
    // Still the link of the forced update; declining opens none.
    EXPECT_THAT(opened, SizeIs(1));
}

TEST_F(Startup, AFailedSignInAsksAndRunsAFreshChain) {
    server().faults().refuse("getmember", -999);
    launchInstalled();
    game->tapText(kPrompt);
    ASSERT_TRUE(reaches("접속이 지연되고 있습니다.\n다시 시도하시겠습니까?"));
    game->tapText("확인");
    EXPECT_THAT(server().journal().requests("addmember"), SizeIs(1));
}

TEST_F(Startup, TheNetworkBoxCanBeAnsweredUnderTheTouchPrompt) {
    server().faults().drop("getmember");
    launchInstalled();
    // The box clicks, and this early nothing has loaded its sound.
    SoundManager::getInstance().push(SoundManager::kButtonSound);
    // Nobody has touched the prompt, unlike in the refused sign-in above, and the answer must
    // leave the prompt in place.
    game->tapText("확인");
    EXPECT_THAT(server().journal().requests("addmember"), SizeIs(1));
    EXPECT_TRUE(game->findText(kPrompt));
}

TEST_F(Startup, TheBannerHidesItselfAndReportsShowingsAndTaps) {
    // With this file held back, start-up does not move on while the banner's time runs.
    server().faults().delay("config.xml", 15000);
    launchAndWatchLinks();
    game->advance(1s);
    game->tap({300, 40});
    EXPECT_THAT(opened, ElementsAre(HasSubstr("http://")));

    game->advance(6s);
    game->tap({300, 40});
    game->tapText("assets/res/drawable/bookmark_down.png");
    EXPECT_THAT(opened, SizeIs(1));
    // Two showings, the first and the one called back by its handle, but one tap: the touch on the
    // hidden banner counts for nothing.
    EXPECT_THAT(server().journal().requests("/pv.asp"), SizeIs(2));
    EXPECT_THAT(server().journal().requests("/rdCode.rd"), SizeIs(1));
}

TEST_F(Startup, TheHiddenBannerLeavesNothingAboveTheDesignAreaOfATallScreen) {
    server().faults().delay("config.xml", 15000);
    launchInstalled(Size{1024, 768});
    platform().urlOpened.connect(&owner, [this](const std::string& url) { opened.push_back(url); });
    game->advance(1s);
    game->tap({300, 100});
    EXPECT_THAT(opened, SizeIs(1));

    game->advance(6s);
    // This point lies higher than the first tap, in the strip a 4:3 stage has above the design
    // area.
    game->tap({300, 30});
    EXPECT_THAT(opened, SizeIs(1));
}

TEST_F(Startup, TheBannerFallsBackToItsOwnPictureAndDistrustsTheService) {
    const auto list = [](const std::string& picture, const std::string& link) {
        return "<r><banner><rdCode>a&amp;b</rdCode><linkUrl>" + link + "</linkUrl><verticalPartBannerUrl>" +
               picture + "</verticalPartBannerUrl></banner></r>";
    };
    const std::string packaged = "assets/res/drawable/part_vertical_default.png";
    server().faults().refuse("/banner", 500);
    launchInstalled();
    EXPECT_TRUE(reaches(packaged));

    // The same packaged picture is refused when the service names it as an address.
    server().faults().answer("/banner", list(packaged, "http://127.0.0.1/"));
    launchInstalled();
    EXPECT_FALSE(reaches(packaged));

    server().faults().answer("/banner", list(server().address("/site/banner.png"), "file:///bin/sh"));
    server().faults().delay("config.xml", 15000);
    launchAndWatchLinks();
    game->advance(1s);
    game->tap({300, 40});
    EXPECT_THAT(opened, IsEmpty());
    // The code is escaped in the XML and must be reported as plain text.
    EXPECT_EQ(server().journal().requests("/pv.asp").back()["qrs_rdcode"].toText(), "a&b");
}

TEST_F(Startup, TheBackgroundIsSilentAndBackAsksBeforeLeaving) {
    launchInstalled();
    ASSERT_TRUE(reaches(kPrompt));
    platform().stage().deactivate.emit();
    EXPECT_FALSE(SoundManager::getInstance().isEffect());
    platform().stage().activate.emit();
    EXPECT_TRUE(SoundManager::getInstance().isEffect());

    platform().stage().pressKey(Key::Back);
    game->tapText("아니오");
    // Asks whether there is a code at all; an exit with 0 would fail here too.
    EXPECT_FALSE(exitCode());
    platform().stage().pressKey(Key::Back);
    game->tapText("예");
    EXPECT_EQ(exitCode(), 0);
}

}  // namespace
}  // namespace brakkon::test
