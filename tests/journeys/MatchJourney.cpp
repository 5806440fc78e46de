#include <cmath>
#include <numbers>

#include "application/Journey.h"
#include "battle/hud/ControlUI.h"
#include "battle/map/GeoLayer.h"
#include "data/MyInfo.h"
#include "data/ResultInfo.h"
#include "engine/VexelView.h"
#include "sandbox/game/GameServer.h"
#include "sandbox/match/Match.h"
#include "screens/match/GameLayer.h"
#include "screens/match/GameScene.h"
#include "screens/match/result/GameResultScene.h"

namespace brakkon::test {
namespace {

using Phase = sandbox::Match::Phase;

// Plays a match by touches, asks the referee only where to aim, and holds the two against each other.
class Player {
public:
    Player(Harness& game, sandbox::Sandbox& server) : game_(game), server_(server) {}

    void enter() {
        navigator().openWaitingRoom();
        ASSERT_TRUE(game_.runUntil([] { return scene() != nullptr; }));
        // This journey is about plain shots.
        for (sandbox::Tank& judged : referee().field().tanks) judged.slots = {};
        turnsSeen_ = 0;
        noteHitPoints();
    }

    // False once the match is over.
    bool awaitOwnTurn() {
        EXPECT_TRUE(game_.runUntil(
            [&] {
                if (!scene() || scene()->isResult) return true;
                if (referee().phase() == Phase::Resolving) noteHitPoints();
                if (referee().phase() != Phase::Aiming) return false;
                if (turnsSeen_ != referee().turnCount()) expectAgreement();
                return tank().controlUI->enable && tank().ti->tankOrderIndex == referee().turnTank().index;
            },
            2min));
        // The camera arrives.
        game_.step(12);
        return scene() && !scene()->isResult && !testing::Test::HasFailure();
    }

    void drive(const char* button, int frames) {
        const Point centre = game_.findSprite(button).value().center();
        game_.press(centre);
        game_.step(frames);
        game_.release(centre);
        game_.step(12);
    }

    // Pulls back from empty sky, and holds.
    void aim(sandbox::Aim shot) {
        const Point start = HardwareInfo::start() + Point{400, 190};
        const double direction = (180 - shot.angle - 0.5) * std::numbers::pi / 180;
        const double length = std::ceil(shot.power * 150.0 / 130 + 0.01) + 0.5;
        finger_ = start + Point{std::cos(direction), std::sin(direction)} * length;
        game_.press(start);
        game_.move(finger_);
    }

    void aimAtEnemy() { aim(referee().aimAt(referee().field().tanks[1].isAlive() ? 1 : 3)); }

    void release() {
        game_.release(finger_);
        EXPECT_TRUE(game_.runUntil([&] { return tank().isShotRunning; }, 1s));
    }

    void saveWhenShown(const char* sprite, int framesLater, const std::string& name) {
        EXPECT_TRUE(game_.runUntil([&] { return game_.findSprite(sprite).has_value(); })) << sprite;
        game_.step(framesLater);
        game_.saveScreen(name);
    }

    void awaitResult() {
        ASSERT_TRUE(
            game_.runUntil([] { return ZoGlobals::sv->presentSceneAs<GameResultScene>() != nullptr; }));
        game_.advance(5s);
    }

    sandbox::Match& referee() { return *server_.game().match(); }
    static GameScene* scene() { return ZoGlobals::sv->presentSceneAs<GameScene>(); }
    static Tank& tank() { return scene()->layer().turnTank(); }

private:
    // As the shots have left them, before the next turn's start can correct them.
    void noteHitPoints() {
        hitPoints_.clear();
        for (const auto& shown : scene()->layer().tanks) hitPoints_.push_back(shown->hp());
    }

    void expectAgreement() {
        turnsSeen_ = referee().turnCount();
        SCOPED_TRACE(testing::Message() << "turn " << turnsSeen_);
        const sandbox::Battlefield& field = referee().field();
        for (const sandbox::Tank& judged : field.tanks) {
            const Tank& shown = *scene()->layer().tankAt(judged.index);
            EXPECT_FALSE(shown.isShotRunning) << "the referee has not waited for the shot";
            EXPECT_EQ(hitPoints_.at(judged.index), judged.hp);
            EXPECT_EQ(shown.isLive, judged.isAlive());
            if (judged.hasFallen) continue;
            EXPECT_EQ(shown.position.x, judged.position.x);
            EXPECT_EQ(shown.position.y, judged.position.y);
        }
        for (const sandbox::Crater& crater : field.terrain.craters()) EXPECT_EQ(differingPixels(crater), 0);
    }

    int differingPixels(const sandbox::Crater& crater) {
        constexpr int kMargin = 3;
        int count = 0;
        for (int dy = -crater.height - kMargin; dy <= crater.height + kMargin; ++dy) {
            for (int dx = -crater.width - kMargin; dx <= crater.width + kMargin; ++dx) {
                const sandbox::Spot spot{crater.centre.x + dx, crater.centre.y + dy};
                const bool isSolid = scene()->geoLayer->getPixel32(spot.x, spot.y) >> 24 == 0xFF;
                count += isSolid != referee().field().terrain.isSolid(spot);
            }
        }
        return count;
    }

    Harness& game_;
    sandbox::Sandbox& server_;
    Point finger_;
    std::vector<int> hitPoints_;
    int turnsSeen_ = 0;
};

TEST_F(Journey, Match) {
    startInLobby();
    Player player(*game, server());

    server().matches() = {
        .seed = 7, .map = 10, .firstSeat = 0, .computer = sandbox::Skill::Weak, .searchSeconds = 0};
    player.enter();
    player.saveWhenShown("turn_title", 8, "match-start");
    ASSERT_TRUE(player.awaitOwnTurn());
    player.drive("right_navi", 20);
    game->saveScreen("match-turn");
    player.aimAtEnemy();
    game->saveScreen("match-aim");
    player.release();
    game->step(18);
    game->saveScreen("match-flight");
    player.saveWhenShown("Damage", 7, "match-hit");
    while (player.awaitOwnTurn()) {
        player.aimAtEnemy();
        player.release();
    }
    game->saveScreen("match-over");
    player.awaitResult();
    game->saveScreen("match-won");
    EXPECT_EQ(player.referee().winner(), 0);
    ASSERT_TRUE(MyInfo::getInstance().resultInfo);
    EXPECT_TRUE(MyInfo::getInstance().resultInfo->isWin());

    server().matches() = {
        .seed = 11, .map = 3, .firstSeat = 1, .computer = sandbox::Skill::Strong, .searchSeconds = 0};
    player.enter();
    player.saveWhenShown("Damage", 7, "match-struck");
    while (player.awaitOwnTurn()) {
        const bool isEnemyRight = player.referee().field().tanks[1].position.x > Player::tank().position.x;
        player.aim({isEnemyRight ? 150 : 30, 120});
        player.release();
    }
    player.awaitResult();
    game->saveScreen("match-lost");
    EXPECT_EQ(player.referee().winner(), 1);
    ASSERT_TRUE(MyInfo::getInstance().resultInfo);
    EXPECT_FALSE(MyInfo::getInstance().resultInfo->isWin());
}

}  // namespace

}  // namespace brakkon::test
