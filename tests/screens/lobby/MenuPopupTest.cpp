/*
 * Tests the popups reached from the lobby's menu: the mailbox, the invitations and the help pages.
 * Most tests run in the whole game, where the fixture has already signed the player in; they
 * change the account, open the popup by its menu entry and touch places in its window. A row of
 * the invitations and the help layer are also tried alone in a PageHarness, and the help's routes
 * as a plain function.
 */
#include "ShopFixture.h"
#include "engine/URLs.h"
#include "messenger/KakaoInterface.h"
#include "screens/lobby/help/HelpLayer.h"
#include "screens/lobby/help/HelpRoutes.h"
#include "screens/lobby/invite/AddList.h"
#include "support/PageHarness.h"
#include "web/Web.h"

namespace brakkon::test {
namespace {

struct MenuPopup : ShopFixture {
    void openFromMenu(const char* entry) {
        // The menu button is tapped only when the entry is not in sight, so a menu that is still
        // open is used as it stands.
        if (!game->findText(entry)) game->tapSprite("btn_menu");
        game->advance(200ms);
        game->tapText(entry);
        game->step(3);
    }

    // Points are given relative to the start of the game's area, so the same numbers serve
    // wherever that area begins. Rows are counted by their place in the window: place 0 is touched
    // at y 125 and place 2 at 277, whatever the scrolling has put there.
    void touch(Point at) {
        game->tap(at + HardwareInfo::start());
        game->step(2);
    }

    // The button of the list's row in that place of the window.
    void touchRow(int place) { touch({570, 125.0 + 76 * place}); }
    void scrollDown() {
        game->drag(HardwareInfo::start() + Point{420, 380}, HardwareInfo::start() + Point{420, 0});
    }
};

struct Mailbox : MenuPopup {
    // From as many of the player's friends, numbered from 1.
    void openWithGifts(int count) {
        // Gifts left from before are dropped. The i-th gift comes from the i-th friend, and at()
        // throws if more gifts are asked for than there are friends.
        change([&](sandbox::Account& account) {
            account.gifts.clear();
            for (int i = 0; i < count; ++i) account.gifts.push_back({i + 1, account.friends.at(i).friendWid});
        });
        openFromMenu("메일함");
    }

    std::size_t rowsShown() { return game->findSprites("btn_accept").size(); }
};

TEST_F(Mailbox, AcceptsOneGiftAtATimeAndKeepsTheRestInReach) {
    openWithGifts(5);
    game->saveScreen("mailbox");
    scrollDown();
    const std::string sender = webInfo().vecWebGiftData[2]->SenderNick;
    const int energy = webInfo().profile().HasEnergy;

    // While the first gift is on its way, a second row and the button for all are tapped, and
    // neither may send anything. After scrolling, place 1 holds the third gift, hence index 2
    // above and 3 in the request.
    server().faults().delay("acceptgift", 1000);
    touchRow(1);
    touchRow(2);
    game->tapText("전체받기");
    expectBox(sender + "님이\n보낸 탄을 획득하였습니다.");
    ASSERT_EQ(sent("acceptgift").size(), 1u);
    EXPECT_EQ(sent("acceptgift").front()["s"].toInt(), 3);
    EXPECT_FALSE(game->findText(sender));
    EXPECT_EQ(rowsShown(), 4u);
    EXPECT_EQ(webInfo().profile().HasEnergy, energy + 1);

    // A refused gift keeps its row and can still be accepted with the rest.
    server().faults().refuse("acceptgift", -999);
    touchRow(0);
    EXPECT_EQ(rowsShown(), 4u);
    game->tapText("전체받기");
    expectBox("탄을 획득하였습니다.");
    game->saveScreen("mailbox-empty");
    EXPECT_TRUE(game->findSprite("empty_mail"));
    // With the mailbox empty this tap sends nothing. The three requests are the accepted gift, the
    // refused one and the one for all.
    game->tapText("전체받기");
    EXPECT_EQ(sent("acceptgift").size(), 3u);
}

TEST_F(Mailbox, AGiftAcceptedJustBeforeClosingStillReachesTheTopBar) {
    openWithGifts(1);
    const int energy = webInfo().profile().HasEnergy;
    server().faults().delay("acceptgift", 1000);
    // The popup is closed before the answer comes. The tank's energy still has to rise by one, but
    // no box may appear for a popup that is gone.
    touchRow(0);
    game->tapSprite("btn_close");
    game->advance(2s);
    EXPECT_EQ(webInfo().profile().HasEnergy, energy + 1);
    EXPECT_FALSE(game->findText("확인"));
    EXPECT_TRUE(webInfo().isMailAlert);
}

struct Invitations : MenuPopup {
    // Marks the first candidates as already invited, so openAfter(9) makes the next invitation the
    // tenth.
    void openAfter(int invited) {
        change([&](sandbox::Account& account) {
            account.invitations.clear();
            for (int i = 0; i < invited; ++i) account.invitations.push_back({std::to_string(i + 1)});
        });
        openFromMenu("친구추가");
    }

    void invite(int place) {
        touchRow(place);
        game->tapText("확인");
    }
};

TEST_F(Invitations, TheTenthEarnsItsRewardOnce) {
    openAfter(9);
    const int coins = webInfo().profile().GameMoney;
    // Holds the messenger's answer back, so that the event and the second tap below fall in the
    // middle of an invitation.
    server().faults().delay("/messenger/message", 1000);
    invite(0);
    // An event of another kind must not be taken for the outcome of the message.
    ki().status.emit({KakaoEvent::SEND_PAYMENT_INFO, "{}"});
    touchRow(1);
    expectBox("강민준님을\n성공적으로 초대 했습니다.\n보상으로 한 개의 탄을 획득하였습니다.");
    expectBox("10명 초대에 대한 보상으로\n3000코인이 지급 되었습니다.");
    game->saveScreen("invitations");
    EXPECT_EQ(sent("invite").size(), 1u);
    EXPECT_EQ(webInfo().profile().GameMoney, coins + 3000);
    EXPECT_TRUE(game->findSprite("btn_F_invite", "OFF"));
    EXPECT_EQ(game->findSprites("get_stamp_2").size(), 1u);
    const std::string message = sent("/messenger/message").front()["text"].toText();
    EXPECT_THAT(message, testing::HasSubstr(webInfo().profile().UserNick20()));

    // Opening the list again must not hand out the reward a second time, while the invited friend
    // stays marked.
    game->tapSprite("btn_close");
    openFromMenu("친구추가");
    EXPECT_FALSE(game->findText("확인"));
    EXPECT_TRUE(game->findSprite("btn_F_invite", "OFF"));
}

TEST_F(Invitations, ALongListKeepsFewRowsAndShowsTheMessengersRefusals) {
    openAfter(0);
    // Counted with the list already open. Seven drags may add three layers at most, so rows left
    // behind must not pile up.
    const std::size_t layers = ZoGlobals::sv->getScenes().size();
    for (int i = 0; i < 7; ++i) scrollDown();
    EXPECT_LE(ZoGlobals::sv->getScenes().size(), layers + 3);
    // Each refusal has its own words, and a friend who was refused is not marked as invited.
    invite(3);
    expectBox("친구 초대를 차단한 유저입니다.");
    invite(4);
    expectBox("친구 초대가 제한된 유저입니다.");
    EXPECT_FALSE(game->findSprite("btn_F_invite", "OFF"));
}

TEST_F(Invitations, AfterTheLastRewardThePanelIsGone) {
    openAfter(30);
    expectBox(
        "30명 초대에 대한 보상으로\n삼두용 스킨이 지급 되었습니다.\n강화상점에서 확인하실 수 있습니다.");
    game->tapSprite("btn_close");
    openFromMenu("친구추가");
    EXPECT_FALSE(game->findSprite("friend_invite_2"));
}

TEST(AddListItem, ShowsTheWholeNicknameBesideItsButton) {
    PageHarness harness;
    // Finding the whole text shows that it was not cut, and its right edge has to end before the
    // button starts.
    constexpr const char* kLongName = "아주아주긴이름을가진초대할친구";
    harness.openPage()->add<AddListItem>({}, InviteCandidate{.nickname = kLongName});
    harness.step(2);
    harness.saveScreen("invitation-long-name");
    const std::optional<Rect> name = harness.findText(kLongName);
    ASSERT_TRUE(name);
    EXPECT_LT(name->right(), harness.findSprite("btn_F_invite")->x);
}

// On a topic this corner leads back to page 000; on 000 it closes the help.
constexpr Point kCorner{778, 26};

TEST_F(MenuPopup, EveryHelpPageIsReachedByItsButton) {
    constexpr Point kNext{750, 212};
    // A topic first, so that the lesson's close button is seen to wait for the lesson.
    const std::pair<Point, const char*> kWalk[] = {
        {{408, 180}, "001"}, {kCorner, "000"},    {{184, 180}, "step01"}, {{400, 240}, "step02"},
        {kNext, "step03"},   {kNext, "step04"},   {kNext, "step05"},      {kNext, "step06"},
        {kNext, "step07"},   {{400, 240}, "000"}, {{408, 180}, "001"},    {{414, 40}, "002"},
        {kCorner, "000"},    {{632, 180}, "003"}, {{90, 176}, "004"},     {{90, 244}, "005"},
        {{90, 312}, "006"},  {{414, 40}, "007"},  {{620, 40}, "008"},     {kCorner, "000"},
        {{184, 350}, "009"}, {kCorner, "000"},    {{408, 350}, "011"},    {kCorner, "000"}};

    openFromMenu("게임소개");
    game->advance(2s);
    EXPECT_FALSE(game->findSprite("help_close")) << "the lesson's close button is not the menu's";
    bool isLessonSeen = false;
    // Each touch starts from the page that the one before has reached, so the entries cannot be
    // reordered, and a wrong page ends the test.
    for (const auto& [at, page] : kWalk) {
        touch(at);
        game->advance(2s);
        ASSERT_TRUE(game->findSprite(page)) << page;
        // Once set, this stays true: the close button is expected on the topics visited after the
        // lesson too.
        isLessonSeen |= help::isLesson(page);
        EXPECT_EQ(game->findSprite("help_close").has_value(), isLessonSeen)
            << "shown from the first lesson page on, and only then: " << page;
        game->saveScreen(std::string("help-") + page);
    }
    touch(kCorner);
    EXPECT_FALSE(game->findSprite("000"));
}

TEST(HelpRoutes, EdgesAndDeadEnds) {
    // A touch that meets no button returns the page it started from, as on 000 at x 84. On step04
    // a few pixels decide: y 20 leaves for 000 while y 45 goes on to step05.
    const struct {
        const char* page;
        Point touch;
        const char* next;
    } kCases[] = {{"000", {505, 200}, "001"},      {"000", {84, 200}, "000"},
                  {"003", {200, 40}, "003"},       {"008", {200, 40}, "003"},
                  {"007", {90, 300}, "007"},       {"step02", {50, 240}, "step02"},
                  {"step03", {50, 240}, "step02"}, {"step03", {400, 240}, "step03"},
                  {"step04", {740, 20}, "000"},    {"step04", {740, 45}, "step05"}};
    for (const auto& [page, touch, next] : kCases) EXPECT_EQ(help::pageAfter(page, touch), next) << page;
}

TEST(HelpLayer, ClosesEvenWhenNoPageCanBeLoaded) {
    PageHarness harness;
    // The pages are removed before the layer is made, so it has nothing to show from the start.
    std::filesystem::remove(URLs::SDCARD() + "/help");
    const auto viewer = harness.openPage()->add<HelpLayer>({});
    harness.step(2);
    harness.tap({184, 180});
    harness.step(2);
    EXPECT_FALSE(harness.findSprite("step01"));
    // The corner has to close the layer without a page. The reference is held past the closing so
    // that its state can be asked.
    harness.tap(kCorner);
    EXPECT_TRUE(viewer->isDisposed());
}

}  // namespace
}  // namespace brakkon::test
