/*
 * Plays a match on the real screen while the sandbox's match serves as referee. awaitOwnTurn is
 * the centre of it: while a shot resolves it notes the hit points on screen, at the first sight of
 * a new turn it compares screen and referee, and then it waits until the controls are free. After
 * that come aim and release, which share the finger's position, so the release happens where the
 * aim has left it. Any failed check ends the loop in playOut.
 */
#include "application/MatchPlayer.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "battle/hud/ControlUI.h"
#include "battle/map/GeoLayer.h"
#include "engine/VexelView.h"
#include "sandbox/game/GameServer.h"
#include "screens/match/result/GameResultScene.h"

namespace brakkon::test {

using Phase = sandbox::Match::Phase;

sandbox::Match& MatchPlayer::referee() {
    return *server_.game().match();
}

GameScene* MatchPlayer::scene() {
    return ZoGlobals::sv->presentSceneAs<GameScene>();
}

void MatchPlayer::awaitMatch() {
    ASSERT_TRUE(game_.runUntil([] { return scene() != nullptr; }));
    turnsSeen_ = 0;
    noteHitPoints();
}

bool MatchPlayer::awaitOwnTurn() {
    EXPECT_TRUE(game_.runUntil(
        [&] {
            // Also ends the wait when the match is over or its scene has gone; the return value
            // below tells these cases apart.
            if (!scene() || scene()->isResult) return true;
            // Noted anew at each look, so the values from the end of the shot are the ones that
            // remain.
            if (referee().phase() == Phase::Resolving) noteHitPoints();
            if (referee().phase() != Phase::Aiming) return false;
            // expectAgreement stores the turn's number, which limits the comparison to one for
            // each turn.
            if (turnsSeen_ != referee().turnCount()) expectAgreement();
            // The screen can be behind the referee, so both must name the same tank.
            return tank().controlUI->enable && tank().ti->tankOrderIndex == referee().turnTank().index;
        },
        2min));
    // The camera arrives.
    game_.step(12);
    return scene() && !scene()->isResult && !testing::Test::HasFailure();
}

void MatchPlayer::playOut() {
    awaitMatch();
    while (awaitOwnTurn()) {
        aimAtEnemy();
        release();
    }
    awaitResult();
}

void MatchPlayer::drive(const char* button, int frames) {
    const Point centre = game_.findSprite(button).value().center();
    game_.press(centre);
    game_.step(frames);
    game_.release(centre);
    game_.step(12);
}

// The finger pulls away from the target. Angle 45 and power 65 give a direction of 134.5 degrees
// and a length of ceil(75.01) + 0.5 = 76.5, so the finger ends about 54 pixels to the left and 55
// down. The added fractions keep a whole angle and power off the edge of rounding.
std::pair<Point, Point> MatchPlayer::strokeFor(sandbox::Aim shot) {
    const Point start = HardwareInfo::start() + Point{400, 190};
    const double direction = (180 - shot.angle - 0.5) * std::numbers::pi / 180;
    const double length = std::ceil(shot.power * 150.0 / 130 + 0.01) + 0.5;
    return {start, start + Point{std::cos(direction), std::sin(direction)} * length};
}

void MatchPlayer::aim(sandbox::Aim shot) {
    const auto [start, end] = strokeFor(shot);
    // A drag that begins on the tank's own ring is measured from the tank.
    ControlUI& ring = *tank().controlUI;
    finger_ = ring.hitTest(start.x, start.y) ? ring.absolutePosition() + (end - start) : end;
    game_.press(start);
    game_.move(finger_);
}

sandbox::Aim MatchPlayer::shotAtEnemy() {
    const int enemy = 1 - referee().turnTank().seat();
    // For seat 0 the enemy's tanks are 1 and 3: the first is the target while it lives, then the
    // other.
    return referee().aimAt(referee().field().tanks[enemy].isAlive() ? enemy : enemy + 2);
}

void MatchPlayer::release() {
    letGo();
    // Without this wait the next awaitOwnTurn could take the same turn for a new one.
    EXPECT_TRUE(game_.runUntil([&] { return tank().isShotRunning; }, 1s));
}

void MatchPlayer::saveWhenShown(const char* sprite, int framesLater, const std::string& name) {
    EXPECT_TRUE(game_.runUntil([&] { return game_.findSprite(sprite).has_value(); })) << sprite;
    game_.step(framesLater);
    game_.saveScreen(name);
}

void MatchPlayer::awaitResult() {
    ASSERT_TRUE(game_.runUntil([] { return ZoGlobals::sv->presentSceneAs<GameResultScene>() != nullptr; }));
    game_.advance(5s);
}

// As the shots have left them, before the next turn's start can correct them.
void MatchPlayer::noteHitPoints() {
    hitPoints_.clear();
    // The damage of these two is shown as a number, and taken from the bar only by that correction.
    const auto saps = [](const sandbox::Tank& judged) {
        return judged.status(sandbox::Status::Poison) || judged.status(sandbox::Status::Counter);
    };
    // Leaves the list empty, and expectAgreement then compares the bar as it stands at the new
    // turn.
    if (std::ranges::any_of(referee().field().tanks, saps)) return;
    for (const auto& shown : scene()->layer().tanks) hitPoints_.push_back(shown->hp());
}

void MatchPlayer::expectAgreement() {
    turnsSeen_ = referee().turnCount();
    SCOPED_TRACE(testing::Message() << "turn " << turnsSeen_);
    const sandbox::Battlefield& field = referee().field();
    for (const sandbox::Tank& judged : field.tanks) {
        const Tank& shown = *scene()->layer().tankAt(judged.index);
        EXPECT_FALSE(shown.isShotRunning) << "the referee has not waited for the shot";
        EXPECT_EQ(hitPoints_.empty() ? shown.hp() : hitPoints_.at(judged.index), judged.hp);
        EXPECT_EQ(shown.isLive, judged.isAlive());
        // A fallen tank has been compared on hit points and life, but its position no longer
        // counts.
        if (judged.hasFallen) continue;
        EXPECT_EQ(shown.position.x, judged.position.x);
        EXPECT_EQ(shown.position.y, judged.position.y);
    }
    for (const sandbox::Crater& crater : field.terrain.craters()) EXPECT_EQ(differingPixels(crater), 0);
}

int MatchPlayer::differingPixels(const sandbox::Crater& crater) {
    // Looks beyond the crater's edge, so a hole that is too large is found as well. A width of 10
    // is searched from -13 to 13.
    constexpr int kMargin = 3;
    int count = 0;
    for (int dy = -crater.height - kMargin; dy <= crater.height + kMargin; ++dy) {
        for (int dx = -crater.width - kMargin; dx <= crater.width + kMargin; ++dx) {
            const sandbox::Spot spot{crater.centre.x + dx, crater.centre.y + dy};
            // The top byte is the alpha value; a pixel that is partly transparent counts as empty.
            const bool isSolid = scene()->geoLayer->getPixel32(spot.x, spot.y) >> 24 == 0xFF;
            count += isSolid != referee().field().terrain.isSolid(spot);
        }
    }
    return count;
}

}  // namespace brakkon::test
