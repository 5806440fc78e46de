/*
 * Runs the lessons as a state machine over LessonStep. The next button calls next and the end of a
 * shot calls judge; both change the step through enter, which shows the page and decides whether
 * the player may touch the controls. After that, next runs the lesson's teach method, which arms
 * tanks, moves the demonstration's hand and sets the wind or slots. A verdict is entered without
 * any teach method, so its step has only its board.
 */
#include "screens/tutorial/LessonScript.h"

#include <numbers>
#include <utility>

#include "engine/HardwareInfo.h"
#include "screens/tutorial/TutorialGameUILayer.h"
#include "screens/tutorial/TutorialLayer.h"
#include "screens/tutorial/TutorialScene.h"

namespace brakkon {
namespace {

using enum LessonStep;

// Each of these hits the enemy.
constexpr Demonstration::Drag kCalmDrag{{250, 289}, {200, 331}};
// Shorter than the calm drag, about 60 units against 65, because the wind carries the shell on
// toward the enemy.
constexpr Demonstration::Drag kWindDrag{{250, 289}, {207, 331}};
constexpr Demonstration::Drag kSupportDrag{{100, 294}, {40, 345}};

constexpr int kWind = 30;
constexpr int kEnergy = 8;

// The two radar points go through overMap before use, while the wind and slot points below are
// already in the overlay's coordinates.
constexpr Point kRadarHighlight{260, 175};
constexpr Point kRadarArrow{160, 180};
constexpr Point kWindHighlight{340, 0};
constexpr Point kWindArrow{365, 180};
constexpr Point kSlotArrow{90, 300};
constexpr Point kFirstSlot{50, 420};
constexpr double kRight = 0;
constexpr double kUp = -std::numbers::pi / 2;
constexpr double kDown = std::numbers::pi / 2;

// Most steps lead to the next number. SupportPassed is 30 and no step has the number 31, so it
// jumps to Friends, while SupportMissed, 32, gets there by adding one. End has no successor, which
// is why its next button is hidden.
LessonStep successorOf(LessonStep step) {
    switch (step) {
        case ShotMissed:
            return ShotTrial;
        case WindMissed:
            return WindTrial;
        case SupportPassed:
            return Friends;
        default:
            return static_cast<LessonStep>(static_cast<int>(step) + 1);
    }
}

bool isTrial(LessonStep step) {
    return verdictOf(step, true) != nullptr;
}

}  // namespace

LessonScript::LessonScript(TutorialScene& scene, LessonOverlay& overlay) : scene_(scene), overlay_(overlay) {
    // This runs while the HUD that owns the script is still being built, so it may use the overlay
    // but not scene_.hud().
    enter(step_, pageOf(step_));
}

void LessonScript::next() {
    const LessonStep left = step_;
    bool& isShoot = scene_.hud().isShoot;
    // A shot that the player fired after a demonstration belongs to that step, even when it is still flying
    // as next is pressed; it is not the one that the player's trial asks for.
    isPracticeFlying_ = isShoot && (left == ShotDemo || left == WindDemo);
    // While isShoot is set the HUD ignores presses on the controls, so it is cleared on the way
    // into these trials. The practice flag must be worked out first, since at WindDemo this would
    // wipe the value it reads.
    if (left == ShotMissed || left == WindDemo || left == WindMissed) isShoot = false;
    const LessonStep step = successorOf(left);
    enter(step, pageOf(step));
    // Each lesson is the range of steps up to the next lesson's title, so the enumerators must
    // stay grouped in this order.
    if (step < WindTitle) {
        teachShot();
    } else if (step < ItemTitle) {
        teachWind();
    } else if (step < SupportTitle) {
        teachItem();
    } else {
        teachSupport();
    }
}

void LessonScript::judge(bool isHit) {
    // Reading the flag also clears it, so one result is dropped and the following shot counts.
    if (std::exchange(isPracticeFlying_, false)) return;
    if (const LessonPage* verdict = verdictOf(step_, isHit)) {
        enter(verdict->step, verdict);
    } else if (step_ == ItemDemo || step_ == SupportDemo) {
        // These demonstrations allow no practice. The landing itself moves on to ItemShown or
        // SupportShown, where the text stays and the next button returns.
        next();
    } else if (step_ == ShotDemo || step_ == WindDemo) {
        // The player may practise before going on to the shot that counts.
        overlay_.showNext(true);
        // Opens the controls without leaving the step, so a practice shot that ends before next is
        // pressed arrives here again.
        isTutorial_ = false;
    }
}

void LessonScript::enter(LessonStep step, const LessonPage* page) {
    step_ = step;
    // A trial opens the controls and takes the next button away, so only a judged shot can leave
    // it.
    isTutorial_ = !isTrial(step);
    if (page) overlay_.show(page->panel, page->title, page->message);
    overlay_.showNext(isTutorial_);
}

void LessonScript::teachShot() {
    switch (step_) {
        case ShotRadar:
            // The hand works the gauge of the tank whose turn it is, so arming has to come before
            // hold.
            arm(TutorialScene::kOwnTank);
            demonstration_.hold(kCalmDrag);
            break;
        case ShotPull:
            overlay_.showHighlight(scene_.overMap(kRadarHighlight) - HardwareInfo::start(), "DEFAULT");
            overlay_.showArrow(scene_.overMap(kRadarArrow) - HardwareInfo::start(), kRight);
            pullAndWait();
            break;
        case ShotDemo:
            overlay_.hidePointers();
            overlay_.showNext(false);
            demonstration_.release();
            break;
        case ShotTrial:
            // A hit already recorded must not be credited to the trial.
            scene_.layer().isAttack = false;
            break;
        default:
            break;
    }
}

void LessonScript::teachWind() {
    switch (step_) {
        case WindTitle:
            overlay_.hideBox();
            scene_.layer().lineUp();
            scene_.setWind(kWind);
            break;
        case WindEffect:
            overlay_.showHighlight(kWindHighlight, "WIND");
            overlay_.showArrow(kWindArrow, kUp);
            break;
        case WindPull:
            arm(TutorialScene::kOwnTank);
            demonstration_.hold(kWindDrag);
            pullAndWait();
            break;
        case WindDemo:
            overlay_.showNext(false);
            demonstration_.release();
            break;
        case WindTrial:
            overlay_.hidePointers();
            break;
        default:
            break;
    }
}

void LessonScript::teachItem() {
    TutorialGameUILayer& hud = scene_.hud();
    switch (step_) {
        case ItemTitle:
            overlay_.hideBox();
            scene_.layer().lineUp();
            scene_.setWind(0);
            break;
        case ItemSlots:
            arm(TutorialScene::kOwnTank);
            scene_.setItemList(TutorialScene::kOwnTank);
            hud.setEnergy(kEnergy);
            hud.enableSlot(TutorialScene::kOwnTank);
            overlay_.showArrow(kSlotArrow, kDown);
            break;
        case ItemChoice:
            overlay_.showHand(kFirstSlot);
            break;
        case ItemLoaded:
            hud.chooseFirstItem();
            break;
        case ItemDemo:
            // Arming the tank would unload the special weapon.
            overlay_.hidePointers();
            demonstration_.hold(kCalmDrag);
            pullAndFire();
            break;
        case ItemTrial:
            // A slot that has been used rests until the second turn after.
            hud.enableSlot(TutorialScene::kOwnTank);
            hud.enableSlot(TutorialScene::kOwnTank);
            break;
        default:
            break;
    }
}

void LessonScript::teachSupport() {
    switch (step_) {
        case SupportTitle:
            overlay_.hideBox();
            scene_.layer().lineUp();
            break;
        case SupportDemo:
            arm(TutorialScene::kSupportTank);
            demonstration_.hold(kSupportDrag);
            pullAndFire();
            break;
        case End:
            overlay_.showNext(false);
            overlay_.showEnd();
            break;
        default:
            break;
    }
}

void LessonScript::arm(int tankOrderIndex) {
    scene_.layer().turn = tankOrderIndex;
    scene_.layer().turnTank().setTurn();
}

// The next button stays away for the pull's three seconds, one of pause and two of motion, so the
// step cannot change with the gauge half drawn.
void LessonScript::pullAndWait() {
    overlay_.showNext(false);
    demonstration_.pull([this] { overlay_.showNext(true); });
}

// Nothing here brings the next button back; that happens when the shot lands and judge calls next.
void LessonScript::pullAndFire() {
    overlay_.showNext(false);
    demonstration_.pull([this] { demonstration_.release(); });
}

}  // namespace brakkon
