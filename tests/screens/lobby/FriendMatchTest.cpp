#include "HubFixture.h"
#include "data/MyInfo.h"
#include "net/CommunicationManager.h"
#include "screens/lobby/charge/ChargePage.h"
#include "ui/Navigator.h"

namespace brakkon::test {
namespace {

using testing::ElementsAre;

struct FriendMatchTest : HubFixture {
    FriendMatchTest() {
        // At the top of the ranking, among the friends who are online.
        change([](sandbox::Account& account) { account.points = 5000; });
    }

    // The friend never hears of it.
    void challengeUnheard() {
        server().faults().drop(2135);
        game->tapText("친구와대전");
        tapRowButton("명사수지훈");
        ASSERT_TRUE(game->runUntil([&] { return !frames(2135).empty(); }));
    }

    void pushChallenge(int from) { push(sandbox::Message(2137).i32(from).text("도전자")); }

    std::vector<int> answers() {
        game->step();
        std::vector<int> codes;
        for (const auto& frame : frames(2138)) codes.push_back(frame.payload.back());
        return codes;
    }

    static bool isInRoom() { return static_cast<bool>(CommunicationManager::getInstance().wrs); }
};

TEST_F(FriendMatchTest, AChallengeTimesOutAndALateAcceptanceOpensNoRoom) {
    enter();
    challengeUnheard();
    game->advance(17s);
    EXPECT_TRUE(game->findSprite("timer", "NUM1"));
    game->advance(700ms);
    game->saveScreen("main-challenge-refused");
    EXPECT_TRUE(shows("대전을 거절 했습니다."));
    EXPECT_EQ(MyInfo::getInstance().gameWithFriend, 0);

    push(sandbox::Message(2136).i32(widOf("명사수지훈")).i8(1));
    EXPECT_FALSE(isInRoom());
}

TEST_F(FriendMatchTest, AMeetingThatBreaksOffDoesNotSpoilTheNextMatchmaking) {
    enter();
    game->tapText("친구와대전");
    tapRowButton("명사수지훈");
    ASSERT_TRUE(game->runUntil([&] { return game->findSprite("standby_bg").has_value(); }));
    server().game().disconnect(wid);
    game->tapText("확인");
    ASSERT_TRUE(game->runUntil([&] { return game->findSprite("btn_m_start", "DEFAULT").has_value(); }));

    navigator().openWaitingRoom();
    EXPECT_TRUE(game->runUntil([&] { return shows("대결 상대를 찾고 있습니다"); }, 1s));
}

TEST_F(FriendMatchTest, EachRefusalIsToldInTheOneBoxThatIsOpen) {
    enter();
    const auto found = sandbox::Message(2133).i32(7).i16(1).i8(0);
    server().faults().drop(2111, sandbox::Faults::kAlways);
    const std::pair<sandbox::Message, const char*> kCases[] = {
        {sandbox::Message(2136).i32(7).i8(5), "게임중입니다."},
        {sandbox::Message(2136).i32(7).i8(6), "친구의 탄이 부족 합니다."},
        {sandbox::Message(2133).i32(7).i16(1).i8(1), "게임중입니다."},
        {sandbox::Message(2133).i32(7).i16(0).i8(0), "대기방에 없습니다."},
    };
    for (const auto& [refusal, text] : kCases) {
        push(found);
        push(found);
        push(refusal);
        game->advance(2s);
        expectBox(text);
        EXPECT_FALSE(game->findSprite("dimm")) << text;
    }
}

TEST_F(FriendMatchTest, AChallengeIsAnsweredBusyDeclinedByTheCountOrAccepted) {
    enter();
    pushChallenge(7);
    pushChallenge(8);
    game->advance(16500ms);
    EXPECT_TRUE(game->findSprite("timer", "NUM0"));
    EXPECT_THAT(answers(), ElementsAre(kFriendBusy));
    game->advance(600ms);
    EXPECT_THAT(answers(), ElementsAre(kFriendBusy, kFriendDeclined));
    EXPECT_FALSE(shows("수락"));

    server().game().challenge(widOf("달빛소녀"), wid);
    game->tapText("수락");
    EXPECT_TRUE(game->runUntil([&] { return server().game().match() != nullptr; }));
    EXPECT_EQ(frames(2202).size(), 1);
}

TEST_F(FriendMatchTest, WithoutEnergyNeitherSideGetsAMatch) {
    change([](sandbox::Account& account) {
        account.energy = 0;
        account.energyAt = (Harness::kStartTime + 10min).count();
    });
    enter();
    pushChallenge(7);
    EXPECT_THAT(answers(), ElementsAre(kFriendHasNoEnergy));
    game->tapSprite("btn_close");

    game->tapText("친구와대전");
    tapRowButton("명사수지훈");
    game->tapText("충전하기");
    EXPECT_TRUE(game->runUntil([] { return ZoGlobals::sv->presentSceneAs<ChargePage>() != nullptr; }));
    EXPECT_TRUE(frames(2132).empty());
}

TEST_F(FriendMatchTest, AnInvitationGoesToTheFriendWhoWasTouchedOnceInTenMinutes) {
    enter();
    game->tapText("친구와대전");
    tapRowButton("숲지기");
    promote("포탄배달부");
    expectBox("숲지기님에게\n카카오톡으로 초대 메세지를 보내시겠습니까?");
    promote("숲지기");
    tapRowButton("숲지기");
    expectBox("대전 초대 메시지는\n10분에 한번 보내기가 가능합니다.");

    const auto messages = sent("/messenger/message");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0]["to"].toText(), server().accounts().player(widOf("숲지기")).messengerId);
    EXPECT_EQ(messages[0]["text"].toText(), "한판 어때?초보포병님이 함께 게임 즐기기를 원하십니다.");
}

}  // namespace
}  // namespace brakkon::test
