/*
 * Plays the lobby's main page against the sandbox server, from the league list to the layers that
 * cover the page's buttons. A test sets up the account, pushes messages or orders faults, then
 * acts on texts and sprites and checks both the screen and the requests in the server's journal.
 * The journal grows through a test, so a count of requests covers all since the start or the last
 * clear(). Faults have to be ordered before the tap whose request they are to meet.
 */
#include "HubFixture.h"
#include "screens/lobby/charge/ChargePage.h"
#include "screens/lobby/event/WebViewPage.h"
#include "screens/lobby/help/HelpLayer.h"
#include "screens/lobby/main/MainPage.h"
#include "screens/lobby/tank/TankPage.h"

namespace brakkon::test {
namespace {

struct MainPageTest : HubFixture {
    struct Row {
        int wid;
        const char* nickname;
        int score;
    };

    // The rows go out in the order given, so any sorting seen on the screen is not owed to this
    // helper. The count stands ahead of the rows, and an empty list is a valid message with a
    // count of 0.
    void pushRanking(const std::vector<Row>& rows) {
        auto message = sandbox::Message(2666).i8(0).i16(std::ssize(rows));
        for (const Row& row : rows) {
            message.i32(row.wid).text("1").text(row.nickname).text("x").i16(1);
            message.i16(10).i16(3).i16(4).i32(row.score).i16(0);
        }
        push(message);
    }

    // The flag has to be set before the player comes in, since the question is expected on
    // arrival. A failed ASSERT here ends this helper only, and the calling test runs on.
    void enterWhileLeaving() {
        change([](sandbox::Account& account) { account.isLeaving = true; });
        startInLobby();
        ASSERT_TRUE(shows("탈퇴 처리 중인 아이디 입니다.\n취소하시겠습니까?"));
        ASSERT_FALSE(shows("대전하기"));
    }

    // Judged by how the button is drawn: it has to be in its DEFAULT look, so the answer is false
    // for a disabled button as well as for one that is not on the screen.
    bool canStartAMatch() const { return game->findSprite("btn_m_start", "DEFAULT").has_value(); }
};

TEST_F(MainPageTest, TheLeagueIsSortedAndStandsUnderItsOwnTab) {
    enter();
    // The rows are sent out of order: score 1 comes first and has to end up last. The player and
    // 901 tie at 50, and the player, though sent last, has to stand above.
    pushRanking({{900, "꼴찌", 1}, {901, "아홉글자가넘는아주긴이름", 50}, {wid, "나", 50}});
    game->saveScreen("main-league-short");
    EXPECT_LT(game->findText("나")->y, game->findText("아홉글자가넘는아주긴이름")->y);
    EXPECT_LT(game->findText("아홉글자가넘는아주긴이름")->y, game->findText("꼴찌")->y);
    EXPECT_TRUE(shows("Lv.7") && game->findSprite("icon_rank", "ranking03"));

    // An empty ranking has to take the old rows away, while the tab itself stays.
    pushRanking({});
    game->saveScreen("main-league-empty");
    EXPECT_TRUE(game->findSprite("league_main_league_1"));
    EXPECT_FALSE(shows("꼴찌") || game->findSprite("league_icon_league"));
}

TEST_F(MainPageTest, ARankingLeavesAnOpenPanelOpenAndFollowsWhenItCloses) {
    enter();
    const struct {
        const char* opener;
        const char* title;
        const char* screen;
    } kPanels[] = {{"친구와대전", "친구리스트", "main-ranked-under-friends"},
                   {"보조탱크", "친구 탱크 선택", "main-ranked-under-tanks"}};
    // The ranking arrives while the panel is open and must not show through it. It holds only 900,
    // so when 초보포병 is seen after closing, that list cannot be the one pushed here.
    for (const auto& [opener, title, screen] : kPanels) {
        game->tapText(opener);
        game->step(2);
        pushRanking({{900, "꼴찌", 1}});
        game->saveScreen(screen);
        EXPECT_TRUE(shows(title)) << title;
        EXPECT_FALSE(shows("꼴찌")) << title;
        EXPECT_TRUE(shows("초보포병")) << "the panel's own row: " << title;

        // Cleared so that the count below covers the closing alone, which has to send exactly one
        // 2665 frame. The title has to be gone before 초보포병 is looked for, because the panel shows
        // that name too.
        server().journal().clear();
        game->tapSprite("btn_close");
        game->step(3);
        EXPECT_FALSE(shows(title));
        EXPECT_EQ(frames(2665).size(), 1u) << title;
        EXPECT_TRUE(game->runUntil([&] { return shows("초보포병"); })) << "the league list: " << title;
    }
}

TEST_F(MainPageTest, ALongLeagueIsDraggedUntilItsLastRowStandsWhollyInItsWindow) {
    for (const Size stage : {Size{800, 480}, Size{1280, 720}}) {
        SCOPED_TRACE(stage.width);
        startInLobby(stage);
        game->advance(200ms);
        // Six rows of 76 take 456, which is 106 more than the window's 350, so the list can be
        // dragged.
        pushRanking(
            {{900, "일", 9}, {901, "이", 8}, {902, "삼", 7}, {903, "사", 6}, {904, "오", 5}, {905, "육", 4}});
        game->saveScreen("main-league-long");
        const Point row = game->findText("사")->center();
        // A pull of 250 is well past the 106 that are hidden, so the list has to stop at its own
        // end and not follow the finger.
        game->drag(row, row - Point{0, 250});
        game->saveScreen("main-league-long-end");

        const Rect window = *game->findSprite("list_bg");
        EXPECT_LE(window.bottom(), ZoGlobals::sv->_height) << "the window's frame is on the screen";
        // The slots are not taken to come in any order, so the lowest is searched for by its
        // bottom edge. Its top has to be at 405 below the stage's start, one row of 76 above the
        // window's end at 481.
        Rect last;
        for (const Rect& slot : game->findSprites("f_list_slot")) {
            if (slot.bottom() > last.bottom()) last = slot;
        }
        // The list's window ends 350 below its top at 131.
        EXPECT_EQ(last.y - HardwareInfo::START_Y, 131 + 350 - 76);
        EXPECT_LT(last.bottom(), window.bottom());
        EXPECT_TRUE(shows("육"));
    }
}

TEST_F(MainPageTest, TheResetNoticeCountsDaysAndThenHours) {
    enter();
    const Millis reset = DateTime{2014, 3, 13}.localSinceEpoch();
    // Parts of a unit are dropped: 30 hours read as 1 day and 40 minutes as 0 hours. 24 hours and
    // 50 minutes still read as 24 hours, so days are not used as soon as one full day is left.
    for (const auto& [left, text] :
         {std::pair{Millis(30h), "1일"}, {24h + 50min, "24시간"}, {40min, "0시간"}}) {
        // The clock is set before the page is opened again, so that the notice is built for the
        // new time.
        game->clock().setNow(reset - left);
        navigator().openMainPage();
        game->step(3);
        EXPECT_TRUE(shows(std::string(text) + " 후\n리셋됩니다.")) << text;
    }
}

TEST_F(MainPageTest, AKickDisablesTheMatchButtonsUntilTheNextCertification) {
    enter();
    // The slow answer keeps the buttons disabled long enough for the checks below to see it.
    server().faults().delay("getotp", 2000);
    // The place is kept as a point, so the later touches do not depend on the label being found
    // after the kick.
    const Point button = game->findText("친구와대전")->center();
    // The finger is already down when the kick comes. Neither lifting it afterwards nor a whole
    // new tap may open the friends' panel.
    game->press(button);
    server().game().kick(wid);
    game->step();
    game->release(button);
    game->tap(button);
    EXPECT_FALSE(canStartAMatch() || shows("친구리스트"));
    EXPECT_TRUE(game->runUntil([&] { return canStartAMatch(); }));

    // The 0 that follows must not wipe out the 777 already shown.
    push(sandbox::Message(2605).i32(777));
    push(sandbox::Message(2605).i32(0));
    EXPECT_TRUE(shows("777"));
}

TEST_F(MainPageTest, ARefusedLeaveCancelIsToldOverAWorkingPage) {
    enterWhileLeaving();
    // The player agrees to cancel the leave but the server refuses. The page, which was held back
    // while the question stood, has to come up all the same beneath the error box.
    server().faults().refuse("leavecancel", -999);
    game->tapText("네");
    expectBox(messageOf(-999));
    EXPECT_TRUE(canStartAMatch());
    EXPECT_TRUE(shows("초보포병")) << "the league list";
}

TEST_F(MainPageTest, APlayerWhoKeepsLeavingIsLoggedOut) {
    enterWhileLeaving();
    game->tapText("아니오");
    game->advance(1s);
    // Answering no logs the player out and takes him from his channel, but leaves the account
    // marked as leaving.
    EXPECT_EQ(sent("/messenger/logout").size(), 1);
    EXPECT_EQ(server().game().channelOf(wid), 0);
    EXPECT_TRUE(account().isLeaving);
    EXPECT_FALSE(ZoGlobals::sv->presentSceneAs<MainPage>());
}

TEST_F(MainPageTest, TheMainCardWearsTheSkinAndLeadsToTheShop) {
    enter();
    const struct {
        int skin;
        const char* sprite;
    } kLooks[] = {{9999, "tank_thumnail_5"}, {1007, "skin_thumnail"}};
    // Skin 9999 falls back to the tank's own picture, while 1007 is drawn with a skin's picture.
    // The list of skins is replaced each time, so the second case does not inherit the first.
    for (const auto& [skin, sprite] : kLooks) {
        change([id = skin](sandbox::Account& player) { player.skins = {{1, id, player.tankId}}; });
        navigator().openMainPage();
        game->advance(1s);
        EXPECT_TRUE(game->findSprite(sprite)) << skin;
    }
    game->saveScreen("main-skin");
    game->tapText("내탱크");
    EXPECT_TRUE(game->runUntil([] { return ZoGlobals::sv->presentSceneAs<TankPage>() != nullptr; }));
}

TEST_F(MainPageTest, APickerEquipsOneUnlockedItemAtATime) {
    // At this level AutoTrajectory can be equipped, while TripleShot is still locked; the test
    // needs one of each.
    change([](sandbox::Account& player) { player.tanks.front().attackLevel = 4; });
    enter();
    // The mark belongs to the item whose row it shares, so equal y is enough to tell which one is
    // equipped.
    const auto marked = [&](const char* item) {
        return game->findSprite("icon_select")->y == game->findSprite("item", item)->y;
    };
    // The tooltip shows the item too, so the buttons are found before it does.
    game->tapSprite("item", "DoubleShot");
    game->step(2);
    const Point top = game->findSprite("item", "TripleShot")->center();
    const Point middle = game->findSprite("item", "AutoTrajectory")->center();
    // The three buttons stand at equal distances, so the lowest is as far below the middle one as
    // that is below the top.
    const Point bottom = middle + (middle - top);

    // A locked item is answered with advice and no request, and the tap on 친구 that follows must
    // not reach the page's button either.
    game->tap(top);
    game->tapText("친구");
    EXPECT_TRUE(shows("상점에서 레벨업 하세요."));
    EXPECT_TRUE(sent("setitemequip").empty() && sent("friendlist").empty());

    // The first request is still waiting when the second item is tapped, so that tap has to be
    // dropped: one request goes out and the middle item wins.
    server().faults().delay("setitemequip", 1000);
    game->tap(middle);
    game->tap(bottom);
    game->advance(2s);
    EXPECT_EQ(sent("setitemequip").size(), 1);
    EXPECT_EQ(account().mainTank().item(1), 2);
    EXPECT_TRUE(marked("AutoTrajectory"));

    // This time the request is sent and refused, so the mark has to stay on the item equipped
    // before.
    server().faults().refuse("setitemequip", -999);
    game->tap(bottom);
    expectBox(messageOf(-999));
    EXPECT_TRUE(marked("AutoTrajectory"));
}

TEST_F(MainPageTest, TheEventButtonOpensTheEventPage) {
    enter();
    game->tapSprite("league_btn_event");
    game->tapText("닫기");
    // The page has to take taps again once the event page is closed, and this one has to count
    // once.
    game->tapText("친구");
    game->step(2);
    EXPECT_EQ(sent("friendlist").size(), 1);
}

// The weapon picker with its tooltip, and the menu, lie over the page's buttons without dimming them: a tap
// where both have an element belongs to the one on top alone.
struct CoveredButtonTaps : MainPageTest, testing::WithParamInterface<Size> {
    // The place of one of the sprites of that name, in the order in which they are drawn.
    Rect spriteRect(const char* key, std::size_t index = 0) {
        // Too few sprites give an empty Rect and no read past the end.
        const std::vector<Rect> found = game->findSprites(key);
        return index < found.size() ? found[index] : Rect{};
    }

    template <class T>
    static bool isOpen() {
        // Looks through all the scenes and not just the present one, so a layer lying over a page
        // is found as well. It captures nothing, so it can stand in the table as a plain
        // condition.
        return std::ranges::any_of(ZoGlobals::sv->getScenes().items(), [](const auto& scene) {
            return dynamic_cast<T*>(scene.get()) != nullptr;
        });
    }

    void openPicker() {
        game->tapSprite("item", "DoubleShot");
        game->step(2);
    }

    void openMenu() {
        game->tapSprite("btn_menu");
        game->advance(200ms);
    }
};

TEST_P(CoveredButtonTaps, TheTopLayerAloneTakesATapOverAButtonBeneath) {
    // So that an item of the picker can be equipped.
    change([](sandbox::Account& player) { player.tanks.front().attackLevel = 4; });
    enter(GetParam());
    // These conditions read the screen at the moment they are called, so the same ones serve
    // before and after a tap. For the picker and the menu, still being open is the sign that the
    // tap was swallowed.
    const auto isOnTankPage = [] { return ZoGlobals::sv->presentSceneAs<TankPage>() != nullptr; };
    const auto pickerIsOpen = [&] { return game->findSprite("item_open_slot").has_value(); };
    const auto menuIsOpen = [&] { return game->findSprite("bg_menu").has_value(); };
    const auto isOnChargePage = [] { return ZoGlobals::sv->presentSceneAs<ChargePage>() != nullptr; };
    const auto mainCard = [&] { return spriteRect("btn_tank_alpha", 0); };
    // Points and rectangles are functions because the sprites have no place until the page and its
    // layer are open. A null open means that nothing is laid over the page.
    struct Case {
        const char* what;
        void (CoveredButtonTaps::*open)();
        // The point, and the element of the layer beneath that lies under it.
        std::function<Point()> at;
        std::function<Rect()> beneath;
        // What the tap on top did, and what the button beneath would have done.
        std::function<bool()> isTakenOnTop;
        std::function<bool()> isTakenBeneath;
    };
    // The last entry is the control: with no layer open the same card does take the tap, which
    // gives the other entries their meaning.
    const Case kCases[] = {
        {"the picker's panel over 내탱크", &CoveredButtonTaps::openPicker,
         [&] {
             const Rect panel = spriteRect("item_open_slot");
             // Left of the item buttons, which stand inside the panel.
             return Point{panel.x + 4, panel.center().y};
         },
         mainCard, pickerIsOpen, isOnTankPage},
        {"the tooltip over 내탱크", &CoveredButtonTaps::openPicker,
         [&] {
             // Halfway between the tip's left edge and the card's right edge, so inside both: a
             // tip from 280 and a card up to 300 would give 290.
             const Rect tip = spriteRect("itemscript_bg");
             return Point{(tip.x + mainCard().right()) / 2, tip.bottom() - 4};
         },
         mainCard, pickerIsOpen, isOnTankPage},
        {"the tooltip over 보조탱크", &CoveredButtonTaps::openPicker,
         [&] {
             // The column comes from the card and the row from the tip, which puts the point where
             // the two cross.
             return Point{spriteRect("btn_tank_alpha", 1).center().x, spriteRect("itemscript_bg").center().y};
         },
         [&] { return spriteRect("btn_tank_alpha", 1); }, pickerIsOpen,
         [&] { return shows("친구 탱크 선택"); }},
        // The last with the picker, as it changes the item that opens it.
        {"an item over 내탱크", &CoveredButtonTaps::openPicker,
         [&] { return game->findSprite("item", "AutoTrajectory").value_or(Rect{}).center(); }, mainCard,
         [&] { return sent("setitemequip").size() == 1; }, isOnTankPage},
        {"the menu's 게임소개 over a charge button", &CoveredButtonTaps::openMenu,
         [&] { return spriteRect("btn_charge", 1).center(); }, [&] { return spriteRect("btn_charge", 1); },
         isOpen<HelpLayer>, isOnChargePage},
        {"the menu between its entries, over a charge button", &CoveredButtonTaps::openMenu,
         [&] {
             // The first charge button reaches past the entry at its left.
             const Rect charge = spriteRect("btn_charge");
             // Halfway between the left edges of the charge button and btn_menu03. It misses the
             // entry only while the button starts further left than the entry does.
             return Point{(spriteRect("btn_menu03").x + charge.x) / 2, charge.center().y};
         },
         [&] { return spriteRect("btn_charge"); }, menuIsOpen, isOnChargePage},
        {"the menu's lower edge over the event button", &CoveredButtonTaps::openMenu,
         [&] {
             const Rect event = spriteRect("league_btn_event");
             return Point{event.center().x, (event.y + spriteRect("bg_menu").bottom()) / 2};
         },
         [&] { return spriteRect("league_btn_event"); }, menuIsOpen, isOpen<WebViewPage>},
        // Last, as it leaves the main page.
        {"내탱크 with nothing over it", nullptr, [&] { return spriteRect("btn_tank_alpha", 0).center(); },
         mainCard, isOnTankPage, [&] { return false; }},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.what);
        // A page opened anew drops the layer and the effects of the case before.
        navigator().openMainPage();
        game->advance(1s);
        if (test.open) (this->*test.open)();
        // Cleared after the layer is open, so that only requests caused by the tap are counted.
        server().journal().clear();
        const Point at = test.at();
        // If the layout moves and the point no longer lies over the lower button, the case would
        // prove nothing, so the test stops here.
        ASSERT_TRUE(test.beneath().contains(at));

        game->click(at);
        game->advance(500ms);
        EXPECT_TRUE(test.isTakenOnTop());
        EXPECT_FALSE(test.isTakenBeneath());
    }
}

// The width names each instance, so two stages of the same width would clash.
INSTANTIATE_TEST_SUITE_P(Stages, CoveredButtonTaps, testing::Values(Size{800, 480}, Size{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
}  // namespace brakkon::test
