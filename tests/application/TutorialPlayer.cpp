/*
 * Plays the tutorial up to a wanted step. Steps with a trial shot are answered with a pull that
 * must hit, and the others with the next button. Both ways end in awaitTurn, which waits until the
 * game can take input again and tells whether a shot has hit. onStep is called on the step playTo
 * starts from and after every step taken, the goal included.
 */
#include "application/TutorialPlayer.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/HardwareInfo.h"

namespace brakkon::test {
namespace {

using enum LessonStep;

constexpr const char* kNext = "tutorial_btn_next";
constexpr Point kEmptySky{200, 120};

const std::map<LessonStep, Point> kHittingPulls{{ShotTrial, TutorialPlayer::kCalmPull},
                                                {WindTrial, {-43, 42}},
                                                {ItemTrial, TutorialPlayer::kCalmPull},
                                                {SupportTrial, {-60, 51}}};
// Leaving one of these by the next button must bring a hit, and leaving any other must not.
const std::set kStepsBeforeADemonstrationShot{ShotPull, WindPull, ItemLoaded, SupportMarks};

}  // namespace

TutorialPlayer::TutorialPlayer(Harness& game) : game_(game) {
    EXPECT_TRUE(game_.runUntil([&] { return game_.findSprite(kNext).has_value(); }));
}

TutorialScene* TutorialPlayer::scene() {
    return ZoGlobals::sv->presentSceneAs<TutorialScene>();
}

void TutorialPlayer::playTo(LessonStep goal) {
    ASSERT_TRUE(scene());
    onStep();
    // A step that fails to advance would otherwise be repeated without end.
    while (step() != goal && !testing::Test::HasFailure()) {
        takeStep();
        onStep();
    }
}

void TutorialPlayer::takeStep() {
    const LessonStep from = step();
    SCOPED_TRACE(testing::Message() << "from step " << static_cast<int>(from));
    if (kHittingPulls.contains(from)) {
        EXPECT_TRUE(shoot(kHittingPulls.at(from)));
        return;
    }
    game_.tapSprite(kNext);
    // Checked both ways: a missing demonstration fails, and so does an unexpected hit.
    EXPECT_EQ(awaitTurn(), kStepsBeforeADemonstrationShot.contains(from));
    EXPECT_NE(step(), from);
}

void TutorialPlayer::finish() {
    playTo(End);
    game_.tapSprite("tutorial_end_reward");
}

void TutorialPlayer::pull(Point by) {
    const Point start = HardwareInfo::start() + kEmptySky;
    // Half a pixel more, so that no scaling of the stage rounds the length down.
    game_.drag(start, start + by * 1.005);
}

bool TutorialPlayer::shoot(Point by) {
    pull(by);
    EXPECT_TRUE(tank().isShotRunning);
    return awaitTurn();
}

bool TutorialPlayer::awaitTurn() {
    bool isHit = false;
    EXPECT_TRUE(game_.runUntil([&] {
        // Collected over all frames, because the flag may be down again by the time the shot has
        // ended.
        isHit |= scene()->layer().isAttack;
        return !tank().isShotRunning &&
               (game_.findSprite(kNext) || kHittingPulls.contains(step()) || step() == End);
    }));
    game_.step();
    return isHit;
}

}  // namespace brakkon::test
