/*
 * Plays a drag on the battle's aiming gauge the way a finger would. The calls must come in order:
 * hold fixes both ends and begins the aim, pull slides the finger to the far end, and release
 * fires and hides the hand. The first position and every tween update go through moveHand, so the
 * gauge and the drawn hand follow one finger_.
 */
#include "screens/tutorial/Demonstration.h"

#include "engine/HardwareInfo.h"
#include "platform/Tweener.h"
#include "screens/tutorial/TutorialGameUILayer.h"
#include "screens/tutorial/TutorialLayer.h"
#include "screens/tutorial/TutorialScene.h"

namespace brakkon {
namespace {

constexpr double kPauseSeconds = 1;
constexpr double kPullSeconds = 2;
// Too little of the drag to give any power, but enough to turn the gauge toward the enemy.
constexpr double kFirstShare = 0.001;

}  // namespace

TutorialControlUI& Demonstration::gauge() const {
    return *scene_.layer().turnTank().controlUI;
}

void Demonstration::hold(Drag drag) {
    start_ = scene_.overMap(drag.from);
    end_ = scene_.overMap(drag.to);
    finger_ = start_ + (end_ - start_) * kFirstShare;
    scene_.hud().beginAim(gauge(), start_);
    moveHand();
}

void Demonstration::pull(std::function<void()> onPulled) {
    platform().tweener().to(&overlay_, {.values = {{&finger_.x, end_.x}, {&finger_.y, end_.y}},
                                        .seconds = kPullSeconds,
                                        .delay = kPauseSeconds,
                                        .onUpdate = [this] { moveHand(); },
                                        .onComplete = std::move(onPulled)});
}

void Demonstration::release() {
    scene_.hud().releaseAim(gauge());
    overlay_.hideHand();
}

void Demonstration::moveHand() {
    scene_.hud().dragAim(gauge(), finger_);
    // The gauge takes view coordinates, but the overlay already sits at HardwareInfo::start(), so
    // that offset comes off here.
    overlay_.showHand(finger_ - HardwareInfo::start());
}

}  // namespace brakkon
