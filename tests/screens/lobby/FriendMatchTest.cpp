/*
 * Plays both sides of a match between friends: the player challenges from the friend list, or a
 * pushed message makes a friend challenge the player. Replies are read from the frames the
 * sandbox's server has recorded, while refusals and late answers are pushed as raw messages to fix
 * their order. The time limits are tested by advancing the game's clock to just before and just
 * after they run out. The last suite checks at two stage sizes which button gets a tap where the
 * challenge form and the main page overlap.
 */
#include "HubFixture.h"
#include "data/MyInfo.h"
#include "net/CommunicationManager.h"
#include "screens/lobby/charge/ChargePage.h"
#include "screens/lobby/versus/VersusPage.h"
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
        // Waiting for the frame matters: the tests measure the time limit from the moment the
        // challenge has gone out. A failed assertion leaves only this helper, not the test that
        // called it.
        server().faults().drop(2135);
        game->tapText("친구와대전");
        tapRowButton("명사수지훈");
        ASSERT_TRUE(game->runUntil([&] { return !frames(2135).empty(); }));
    }

    void pushChallenge(int from) { push(sandbox::Message(2137).i32(from).text("도전자")); }

    // Steps once so that a reply just given can reach the server, then takes the last byte of each
    // frame as its answer code. The list covers everything since the journal was last cleared, so
    // it grows within a test.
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
    // The two advances bracket the limit: at 17 s the timer still shows 1, and by 17.7 s the
    // challenge counts as refused.
    game->advance(17s);
    EXPECT_TRUE(game->findSprite("timer", "NUM1"));
    game->advance(700ms);
    game->saveScreen("main-challenge-refused");
    EXPECT_TRUE(shows("대전을 거절 했습니다."));
    EXPECT_EQ(MyInfo::getInstance().gameWithFriend, 0);

    // The acceptance comes after the challenge was given up, so it must not open a room.
    push(sandbox::Message(2136).i32(widOf("명사수지훈")).i8(1));
    EXPECT_FALSE(isInRoom());
}

TEST_F(FriendMatchTest, AMeetingThatBreaksOffDoesNotSpoilTheNextMatchmaking) {
    enter();
    game->tapText("친구와대전");
    tapRowButton("명사수지훈");
    ASSERT_TRUE(game->runUntil([&] { return game->findSprite("standby_bg").has_value(); }));
    // Cuts the player off after the meeting has begun but before a match. What is left of it must
    // not keep the next search from starting.
    server().game().disconnect(wid);
    game->tapText("확인");
    ASSERT_TRUE(game->runUntil([&] { return game->findSprite("btn_m_start", "DEFAULT").has_value(); }));

    navigator().openWaitingRoom();
    EXPECT_TRUE(game->runUntil([&] { return shows("대결 상대를 찾고 있습니다"); }, 1s));
}

TEST_F(FriendMatchTest, EachRefusalIsToldInTheOneBoxThatIsOpen) {
    enter();
    // Differs from the last two refusals below only in its closing fields: 1 and 0 stand for a
    // friend who can be challenged, 1 and 1 for one who is playing, 0 and 0 for one who is not in
    // the waiting room.
    const auto found = sandbox::Message(2133).i32(7).i16(1).i8(0);
    server().faults().drop(2111, sandbox::Faults::kAlways);
    const std::pair<sandbox::Message, const char*> kCases[] = {
        {sandbox::Message(2136).i32(7).i8(5), "게임중입니다."},
        {sandbox::Message(2136).i32(7).i8(6), "친구의 탄이 부족 합니다."},
        {sandbox::Message(2133).i32(7).i16(1).i8(1), "게임중입니다."},
        {sandbox::Message(2133).i32(7).i16(0).i8(0), "대기방에 없습니다."},
    };
    for (const auto& [refusal, text] : kCases) {
        // The message is sent twice on purpose. If each copy opened a box, one would still dim the
        // screen after the refusal was closed.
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
    // The second challenger is told busy at once, while the first one's form stays open and its
    // count goes on.
    pushChallenge(8);
    // At 16.5 s the timer shows 0 but nothing has been declined yet. At 17.1 s the form declines
    // by itself and closes.
    game->advance(16500ms);
    EXPECT_TRUE(game->findSprite("timer", "NUM0"));
    EXPECT_THAT(answers(), ElementsAre(kFriendBusy));
    game->advance(600ms);
    EXPECT_THAT(answers(), ElementsAre(kFriendBusy, kFriendDeclined));
    EXPECT_FALSE(shows("수락"));

    // Goes through the sandbox's server instead of a bare push, because accepting has to lead to a
    // real match there.
    server().game().challenge(widOf("달빛소녀"), wid);
    game->tapText("수락");
    EXPECT_TRUE(game->runUntil([&] { return server().game().match() != nullptr; }));
    EXPECT_EQ(frames(2202).size(), 1);
}

// As the one challenged, the player's game answers by itself, with no tap. As the challenger, the
// player is offered a recharge and no 2132 frame is sent.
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
    // Reorders the list while the question is open, so the invitation has to follow the friend and
    // not the row. The second tap finds the friend in a new place and still meets the ten minute
    // limit.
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

// The challenge form lies over the main page's match buttons and does not dim them. Its background covers
// the whole of 대전하기, and 수락 lies over most of it.
struct ChallengeFormTaps : FriendMatchTest, testing::WithParamInterface<Size> {};

TEST_P(ChallengeFormTaps, TheFormAloneTakesATapOverTheMatchButton) {
    enter(GetParam());
    struct Case {
        const char* what;
        bool withForm;
        // From the form's two answers and the main page's match button, as drawn.
        std::function<Point(const Rect& accept, const Rect& decline, const Rect& match)> at;
        // Checked before the tap, so that a change of layout fails the test instead of quietly
        // moving the point off the overlap.
        bool isOverMatchButton;
        std::vector<int> answers;
        bool opensSetup;
    };
    const auto acceptAt = [](double share) {
        // The share runs from the button's left edge: 0.25 is the middle of its left half, 0.75
        // the middle of its right half.
        return [share](const Rect& accept, const Rect&, const Rect&) {
            return Point{accept.x + accept.width * share, accept.center().y};
        };
    };
    const auto matchCorner = [](const Rect&, const Rect&, const Rect& match) {
        return Point{match.x + 5, match.y + 5};
    };
    const Case kCases[] = {
        {"수락, its left half", true, acceptAt(0.25), true, {kFriendAccepted}, false},
        {"수락, its right half", true, acceptAt(0.75), true, {kFriendAccepted}, false},
        {"수락, past 대전하기's edge",
         true,
         [](const Rect& accept, const Rect&, const Rect& match) {
             // Halfway between the two right edges, which is beyond the match button but still on
             // the accept button.
             return Point{(accept.right() + match.right()) / 2, accept.center().y};
         },
         false,
         {kFriendAccepted},
         false},
        // The form stays open for the next case.
        {"the form's background over 대전하기", true, matchCorner, true, {}, false},
        {"거절",
         true,
         [](const Rect&, const Rect& decline, const Rect&) { return decline.center(); },
         false,
         {kFriendDeclined},
         false},
        // Last, as it leaves the main page.
        {"대전하기 once the form is gone", false, matchCorner, true, {}, true},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.what);
        // A form left open by the case before is used again. A second challenge would only be
        // answered busy.
        if (test.withForm && !shows("수락")) pushChallenge(7);
        // Drops the answers of earlier cases, so that answers() below holds only what this tap
        // caused.
        server().journal().clear();
        game->step(2);
        const auto match = game->findSprite("btn_m_start", "DEFAULT");
        ASSERT_TRUE(match);
        const std::vector<Rect> answerButtons = game->findSprites("btn_gray_s");
        ASSERT_EQ(answerButtons.size(), test.withForm ? 2u : 0u);
        // Relies on the accept button being found before the decline button. Without the form
        // there are no answer buttons, so empty rectangles are passed and only the match button
        // may be used.
        const Point at =
            test.withForm ? test.at(answerButtons[0], answerButtons[1], *match) : test.at({}, {}, *match);
        ASSERT_EQ(match->contains(at), test.isOverMatchButton);

        game->click(at);
        // Where no setup page is expected, this waits the full 2 s to show that none opens. That
        // is well short of the form's own limit, so a form left open lasts into the next case.
        EXPECT_EQ(game->runUntil([] { return ZoGlobals::sv->presentSceneAs<VersusPage>() != nullptr; }, 2s),
                  test.opensSetup);
        EXPECT_EQ(answers(), test.answers);
        EXPECT_EQ(shows("수락"), test.withForm && test.answers.empty());
    }
}

// The width names each instance, so a further size needs a width of its own.
INSTANTIATE_TEST_SUITE_P(Stages, ChallengeFormTaps, testing::Values(Size{800, 480}, Size{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
}  // namespace brakkon::test
