// Two people meet: the host challenges, and so takes the first seat; the guest plays in a second process.

#include "application/Journey.h"
#include "application/MatchPlayer.h"
#include "application/SecondClient.h"
#include "application/TutorialPlayer.h"
#include "battle/map/GeoLayer.h"
#include "data/MyInfo.h"
#include "data/ResultInfo.h"
#include "engine/VexelView.h"
#include "net/Requests.h"
#include "sandbox/game/GameServer.h"
#include "screens/lobby/versus/VersusPage.h"

namespace brakkon::test {
namespace {

using Phase = sandbox::Match::Phase;
// Hit points and x of the four tanks.
using Standing = std::array<std::array<int, 2>, 4>;

// The parameter goes unused; it lets the same function run here for the host and, through
// SecondClient::call, for the guest.
Standing shownStanding(Harness&) {
    Standing standing{};
    for (int index = 0; index < std::ssize(standing); ++index) {
        const Tank& tank = *MatchPlayer::scene()->layer().tankAt(index);
        // Cut to a whole number to compare with the referee's x. A dead tank counts as 0 on both
        // sides, so where it is drawn cannot matter.
        standing[index] = {tank.hp(), tank.isLive ? static_cast<int>(tank.position.x) : 0};
    }
    return standing;
}

Standing judgedStanding(const sandbox::Battlefield& field) {
    Standing standing{};
    // Filed by the tank's own index, not its place in the list, so the slots line up with
    // tankAt(index). An index outside 0 to 3 makes at() throw.
    for (const sandbox::Tank& tank : field.tanks)
        standing.at(tank.index) = {tank.hp, tank.isAlive() ? tank.position.x : 0};
    return standing;
}

// Captures only the two sizes, by value, so the returned function holds no reference to the
// terrain and can run in the guest's process too.
auto terrainDigest(const sandbox::Terrain& terrain) {
    return [width = terrain.width(), height = terrain.height()](Harness&) {
        const GeoLayer& ground = *MatchPlayer::scene()->geoLayer;
        std::uint64_t digest = 0;
        for (int y = 0; y < height; ++y) {
            // Order counts: pixels 1 then 2 give 1 * 31 + 2 = 33, but 2 then 1 give 63. On
            // overflow the unsigned value wraps, alike in both clients.
            for (int x = 0; x < width; ++x) digest = digest * 31 + ground.getPixel32(x, y);
        }
        return digest;
    };
}

// Goes straight through resultInfo, so ask only once the client has a result.
bool hasWon(Harness&) {
    return MyInfo::getInstance().resultInfo->isWin();
}

bool isInLobby(Harness& game) {
    return game.findSprite("btn_m_start", "DEFAULT") && !ZoGlobals::sv->isLoading;
}

// Plays a match between the two clients, with the sandbox's referee as the measure for both. Call
// awaitMatch first, then awaitTurn and playTurn by turns; playTurn needs a referee that is waiting
// for a shot. Both clients are held by reference and must outlive it.
class Meeting {
public:
    Meeting(Harness& host, SecondClient& guest, sandbox::Sandbox& server)
        : host_(host), guest_(guest), player_(host, server) {}

    void awaitMatch() { player_.awaitMatch(); }

    // Waits for a turn, and checks both screens against the referee. False once the match is over.
    bool awaitTurn() {
        sandbox::Match& referee = player_.referee();
        // As the shot has left them, before the turn's start can correct them.
        std::optional<std::array<Standing, 2>> shown;
        EXPECT_TRUE(host_.runUntil([&] {
            // Overwritten at each check while the shot resolves, so the last look before the phase
            // changes is kept. With no shot before it, as on the first turn, it stays empty.
            if (referee.phase() == Phase::Resolving)
                shown = {shownStanding(host_), guest_.call(&shownStanding)};
            return referee.phase() == Phase::Aiming || referee.phase() == Phase::Over;
        }));
        // Leaves before the comparisons, so the shot that ends the match is not compared.
        if (referee.phase() != Phase::Aiming) return false;

        SCOPED_TRACE(testing::Message() << "turn " << referee.turnCount());
        if (shown) {
            EXPECT_THAT(*shown, testing::Each(judgedStanding(referee.field())));
        }
        const auto digest = terrainDigest(referee.field().terrain);
        EXPECT_EQ(digest(host_), guest_.call(digest));
        // The camera arrives.
        host_.step(15);
        // A failed check also gives false, which stops the caller's loop at the first turn that
        // went wrong.
        return !testing::Test::HasFailure();
    }

    void playTurn() { player_.referee().turnTank().seat() == 0 ? driveAndFire(host_) : driveAndFire(guest_); }

    sandbox::Match& referee() { return player_.referee(); }

private:
    // Takes either client, as Harness and SecondClient are different types. Time is stepped on
    // host_ even when the guest holds the button.
    void driveAndFire(auto& client) {
        // The referee's x, not the screen's: its growth shows that the drive reached the server.
        const int from = referee().turnTank().position.x;
        const Point button = client.findSprite("right_navi").value().center();
        client.press(button);
        host_.step(12);
        client.release(button);
        host_.step(12);
        EXPECT_GT(referee().turnTank().position.x, from);

        const auto [start, end] = MatchPlayer::strokeFor(player_.shotAtEnemy());
        client.press(start);
        client.move(end);
        client.release(end);
        // Without this wait the next awaitTurn could still find the old Aiming phase and take the
        // same turn for a new one.
        EXPECT_TRUE(host_.runUntil([&] { return referee().phase() != Phase::Aiming; }, 1s));
    }

    Harness& host_;
    SecondClient& guest_;
    MatchPlayer player_;
};

TEST_F(Journey, FriendMatch) {
    server().matches() = {.seed = 7, .map = 10, .firstSeat = 1};
    const int guestWid = server().registerPlayer(2);
    SecondClient guest(services.config(2));
    const int hostWid = startInLobby(PlatformConfig().stageSize);
    guest.follow(*game);
    const auto channelOf = [&](int wid) { return server().game().channelOf(wid); };
    const auto bothInLobby = [&] { return isInLobby(*game) && guest.call(&isInLobby); };

    guest.tapText("화면을 터치해주세요.");
    ASSERT_TRUE(game->runUntil(bothInLobby));
    // A client that is thrown off its channel takes the other one.
    if (channelOf(hostWid) == channelOf(guestWid)) server().game().kick(guestWid);
    game->advance(1s);
    // The channels are 1 and 2, so 3 minus one gives the other: 3 - 1 = 2. A guest without a
    // channel has 0, and 3 - 0 is no channel.
    ASSERT_EQ(channelOf(hostWid), 3 - channelOf(guestWid));

    const std::string guestName = server().accounts().player(guestWid).nickname;
    // The first button found need not be the guest's, so it gives only the x; the y comes from the
    // guest's name.
    const auto tapGuestsRow = [&](const char* button) {
        game->advance(300ms);
        game->tap({game->findSprite(button).value().center().x, game->findText(guestName).value().bottom()});
    };

    game->tapText("친구");
    tapGuestsRow("btn_gift_send");
    game->tapText("확인");
    expectBox(guestName + "님에게 탄1개를\n보냈습니다.");
    guest.tapSprite("btn_menu");
    game->advance(200ms);
    guest.tapText("메일함");
    game->advance(300ms);
    guest.tapText("전체받기");
    guest.tapText("확인");
    guest.tapSprite("btn_close");
    EXPECT_EQ(server().accounts().player(guestWid).energy, 7) << "a full five, the welcome gift and this one";

    const auto challenge = [&] {
        game->tapText("친구와대전");
        tapGuestsRow("btn_fight");
        game->advance(2500ms);
    };
    challenge();
    game->saveScreen("friend-challenge");
    guest.saveScreen("friend-challenged");
    // They were on different channels before, so a shared one shows that the challenge brought
    // them together.
    EXPECT_EQ(channelOf(hostWid), channelOf(guestWid));
    guest.tapText("거절");
    expectBox("대전을 거절 했습니다.");

    challenge();
    guest.tapText("수락");
    game->advance(1s);
    guest.saveScreen("friend-room");
    Meeting meeting(*game, guest, server());
    meeting.awaitMatch();
    while (meeting.awaitTurn()) meeting.playTurn();
    // The loop ends on a failure as well as at the match's end; only the latter may go on.
    ASSERT_FALSE(HasFailure());
    // Had no shot marked the ground, equal digests would say little about how craters are drawn.
    EXPECT_THAT(meeting.referee().field().terrain.craters(), testing::Not(testing::IsEmpty()));

    const auto awaitResults = [&] {
        ASSERT_TRUE(game->runUntil([&] { return game->findText("나가기") && guest.findText("나가기"); }));
        game->advance(6s);
    };
    awaitResults();
    game->saveScreen("friend-result-host");
    guest.saveScreen("friend-result-guest");
    EXPECT_EQ(hasWon(*game), meeting.referee().winner() == 0);
    EXPECT_EQ(guest.call(&hasWon), meeting.referee().winner() == 1);

    if (game->findSprite("best_score")) game->tapText("확인");
    if (guest.findSprite("best_score")) guest.tapText("확인");
    guest.tapText("재대결");
    game->advance(1s);
    guest.saveScreen("friend-rematch-wait");
    game->tapText("재대결");
    meeting.awaitMatch();
    // The limit is tested first, so after two turns the loop ends without waiting and the next
    // line waits for the third. The guest then leaves in mid-match.
    for (int turn = 0; turn < 2 && meeting.awaitTurn(); ++turn) meeting.playTurn();
    ASSERT_TRUE(meeting.awaitTurn());

    guest.tapSprite("settingBTN");
    guest.tapText("로비로 나가기");
    guest.tapText("네");
    game->advance(12s);
    game->saveScreen("friend-left");
    EXPECT_TRUE(hasWon(*game));
    if (game->findSprite("best_score")) game->tapText("확인");
    game->tapText("나가기");
    ASSERT_TRUE(game->runUntil(bothInLobby));
    EXPECT_EQ(MyInfo::getInstance().gameWithFriend, 0);
    expectBalances();
}

// As the challenge reached a player who had just come out of the tutorial, on the wider stage: the left half
// of 수락 lies over the main page's 대전하기, which the form does not dim.
TEST_F(Journey, ANewPlayerAcceptsAChallengeOverTheMatchButton) {
    server().matches() = {.seed = 7, .map = 10, .firstSeat = 1};
    const int guestWid = server().registerPlayer(2);
    SecondClient guest(services.config(2));
    launch(Size{1280, 720});
    game->tapText("동의");
    passTitle();
    game->tapSprite("btn_ae_w");
    for (int page = 0; page < 3; ++page) game->tapText("다음단계");
    TutorialPlayer(*game).finish();
    game->tapSprite("btn_close");
    // Unlike the guest, this player is not registered by the test, so the wid is looked up after
    // the tutorial.
    const int hostWid = server().widOf(1);

    guest.follow(*game);
    guest.tapText("화면을 터치해주세요.");
    ASSERT_TRUE(game->runUntil([&] { return isInLobby(*game) && guest.call(&isInLobby); }));
    game->advance(1s);
    // Leaves in the journal only what follows, so that the answer can be counted below.
    server().journal().clear();

    // The lobby asks on the guest's behalf, as their row's button would.
    server().game().challenge(guestWid, hostWid);
    ASSERT_TRUE(game->runUntil([&] { return game->findText("수락").has_value(); }));
    game->step(2);

    const Rect accept = game->findSprites("btn_gray_s").at(0);
    // A quarter of the way in: with x 600 and width 200 this is 650, the middle of the left half.
    const Point leftHalf{accept.x + accept.width / 4, accept.center().y};
    // If the two buttons did not overlap at this point, the click would prove nothing about which
    // one takes it.
    ASSERT_TRUE(game->findSprite("btn_m_start").value().contains(leftHalf));
    game->click(leftHalf);
    game->advance(300ms);
    const auto answers = server().journal().frames(2138);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].payload.back(), kFriendAccepted);
    EXPECT_FALSE(ZoGlobals::sv->presentSceneAs<VersusPage>());
    EXPECT_FALSE(guest.findText("대전을 거절 했습니다."));
}

}  // namespace
}  // namespace brakkon::test
