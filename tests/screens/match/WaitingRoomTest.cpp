/*
 * Takes WaitingRoomScene from the search for a rival to the match, and through the ways out of it:
 * leaving, a refusal and a lost connection. The fixture opens an ordinary page first and the room
 * after it, so tests can follow when the page gives way. Some steps come from the server's own
 * answers, others from messages that the tests push by hand. Which request the room sends depends
 * on the flag given to open and on MyInfo's roomNum, so both are settled before it is made.
 */
#include "data/MapList.h"
#include "panels/BuffPage.h"
#include "screens/match/room/WaitingRoomScene.h"
#include "support/LinkedTest.h"

namespace brakkon::test {
namespace {

using sandbox::Message;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSearching = "대결 상대를 찾고 있습니다";
constexpr int kRival = 777;

// Returns the message it was given so that calls can be chained. It ends after the two tanks of
// five values each; the byte that closes a user is added by the caller.
Message& writeUser(Message& message, int wid, std::string_view nickname, int league) {
    message.i32(wid).text(nickname).text("x").i16(1).i8(league);
    for (const int tank : {14, 100}) message.i16(tank).i16(20).i16(21).i16(0).i16(0);
    return message;
}

class WaitingRoomTest : public LinkedTest {
protected:
    void open(bool isSendStart = true) {
        room = make<WaitingRoomScene>(isSendStart);
        step(2);
    }

    void pushRoomInfo() {
        // A named message, because writeUser needs one that it can change. The rival is written
        // first, to show that the room does not place players by their order here.
        Message info = Message(2250).i16(0).i8(2);
        writeUser(info, kRival, "여덟글자의닉네임", 99).i8(0);
        push(writeUser(info, wid(), "나", 5).i8(0));
    }

    // Made together with the fixture, so there is already a page for the room to replace when a
    // test calls open.
    const Ref<UILayer_Bytolbar> page = openPage();
    Ref<WaitingRoomScene> room;
};

TEST_F(WaitingRoomTest, SearchesCountsDownAndHandsBothPlayersToTheMatch) {
    server().matches().map = 10;
    // Holds back the answer to the search request, so that the searching text stays long enough to
    // be seen.
    server().faults().delay(2200, 1000);
    open();
    // A room that searches leaves the old page in view at first; a rematch room, opened with
    // false, is presented at once.
    EXPECT_EQ(view->presentScene, page);

    ASSERT_TRUE(runUntil([&] { return findText(kSearching).has_value(); }));
    EXPECT_TRUE(page->isDisposed());
    EXPECT_TRUE(findSprite("loading_circle"));
    saveScreen("room-searching");

    ASSERT_TRUE(runUntil([&] { return findSprite("nw_count_num", "cnum3").has_value(); }));
    saveScreen("room-countdown");
    EXPECT_FALSE(findText(kSearching) || findSprite("loading_circle"));
    EXPECT_TRUE(findText(MapList::getInstance().getMapData(10)->displayName));

    ASSERT_TRUE(runUntil([&] { return !screens.opened.empty(); }));
    tapSprite("btn_standby_exit");
    EXPECT_EQ(sent(2210), 0u) << "the match is loading";
    // The room goes before the users are checked: what it handed to the match, the player's
    // picture included, has to outlive it.
    room->dispose();
    const auto& users = screens.lastMatch.users;
    ASSERT_TRUE(users.size() == 2 && users[0] && users[1]);
    EXPECT_EQ(users[0]->wid, wid());
    EXPECT_FALSE(users[0]->webImage->isDisposed());
}

TEST_F(WaitingRoomTest, ARematchRoomAsksNothingAndFollowsWhoComesAndGoes) {
    open(false);
    EXPECT_EQ(view->presentScene, room);
    // With no rival known yet, neither the exit button nor news of a departure has an effect; the
    // single 2210 counted at the end comes from the later taps.
    tapSprite("btn_standby_exit");
    push(Message(2212).i32(kRival));
    EXPECT_FALSE(shows(kSearching));
    EXPECT_THAT(server().journal().frames(2200), IsEmpty());

    pushRoomInfo();
    // Sent twice because repeated room information must not add a second scene.
    pushRoomInfo();
    push(Message(2291).i16(9999));
    // A departure that names the player is ignored; only the rival's brings the search text back.
    push(Message(2212).i32(wid()));
    saveScreen("room-rematch");
    EXPECT_EQ(view->getScenes().size(), 1u);
    EXPECT_LT(findText("나").value().x, findText("여덟글자의닉네임").value().x);

    push(Message(2212).i32(kRival));
    EXPECT_TRUE(shows(kSearching));
    EXPECT_FALSE(shows("여덟글자의닉네임"));

    MyInfo::getInstance().subtankid = 14;
    tapSprite("btn_standby_exit");
    // The second tap must not send another 2210.
    tapSprite("btn_standby_exit");
    EXPECT_EQ(sent(2210), 1u);
    EXPECT_EQ(MyInfo::getInstance().subtankid, 0);
    EXPECT_THAT(screens.opened, ElementsAre("main"));
}

TEST_F(WaitingRoomTest, FollowsACallIntoAFriendsRoom) {
    // A room number turns the search, 2200, into a join, 2202. It is set back to 0 once used, so
    // the next room searches again.
    MyInfo::getInstance().roomNum = 12;
    open();
    EXPECT_EQ(sent(2202), 1u);
    EXPECT_EQ(sent(2200), 0u);
    EXPECT_EQ(MyInfo::getInstance().roomNum, 0);
}

TEST_F(WaitingRoomTest, AJoinBlocksTheStartButtonUntilItIsRefusedOrTheConnectionDrops) {
    page->addChild(make<BuffPage>());
    // Two requests go unanswered, one for each run of the check below, so both end only by what
    // the test does.
    server().faults().drop(2200, 2);
    const auto expectStartBlockedUntil = [&](const std::function<void()>& end) {
        // The lambda runs twice, and without this the page opened by the first run would still be
        // in the list.
        screens.opened.clear();
        open();
        tapSprite("btn_startgame");
        EXPECT_THAT(screens.opened, IsEmpty());
        end();
        EXPECT_TRUE(room->isDisposed());
        EXPECT_FALSE(view->isLoading);
        tapSprite("btn_startgame");
        EXPECT_THAT(screens.opened, ElementsAre("room"));
    };

    expectStartBlockedUntil([&] {
        push(Message(2205).i16(2040));
        tapText("확인");
    });
    expectStartBlockedUntil([&] {
        dropConnection();
        connect();
    });
}

TEST_F(WaitingRoomTest, EveryKindOfTipFindsItsArt) {
    std::set<std::string> kinds;
    // The kind of tip changes from room to room, so many are opened until all three have turned
    // up. A picture is saved the first time each appears.
    for (int i = 0; i < 30; ++i) {
        open(false);
        const char* kind = findSprite("tip_tank_bg") ? "tank" : findSprite("item") ? "weapon" : "image";
        EXPECT_EQ(findSprite("textip_bg").has_value(), findSprite("tip_slot").has_value());
        if (kinds.insert(kind).second) saveScreen(std::string("room-tip-") + kind);
    }
    EXPECT_EQ(kinds.size(), 3u);
}

}  // namespace
}  // namespace brakkon::test
