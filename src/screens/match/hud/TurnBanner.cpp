/*
 * Carries a title across the view in two chained tweens. The first brings it from beyond the right
 * edge to the centre; when that ends, leave holds it for half a second and sends it out on the
 * left. Both tweens write centreX_ and alpha, and render turns centreX_ into a place each frame.
 */
#include "screens/match/hud/TurnBanner.h"

#include "engine/SoundManager.h"
#include "engine/VexelView.h"
#include "engine/ZoGlobals.h"
#include "platform/Platform.h"
#include "platform/Tweener.h"

namespace brakkon {
namespace {

constexpr double kOffScreen = 300;
constexpr double kSlideSeconds = 0.2;
constexpr double kPauseSeconds = 0.5;
// The turn titles come in at alpha 10 and settle at 1, while the start title fades in from 0.
constexpr double kOverbright = 10;

}  // namespace

void TurnBanner::announceStart() {
    sweep("Start", 0, [] {});
}

void TurnBanner::announceTurn(bool isMine, std::function<void()> onGone) {
    sweep(isMine ? "MyTurn" : "EnemyTurn", kOverbright, std::move(onGone));
}

void TurnBanner::sweep(const char* title, double startAlpha, std::function<void()> onGone) {
    const double width = ZoGlobals::sv->_width;
    setLabel(title);
    alpha = startAlpha;
    centreX_ = width + kOffScreen;
    onGone_ = std::move(onGone);

    // Two sweeps must not drive centreX_ and alpha at once, so the running one stops before the
    // new one starts.
    motion_.cancel();
    motion_ = platform().tweener().to(this, {.values = {{&centreX_, width / 2}, {&alpha, 1}},
                                             .seconds = kSlideSeconds,
                                             .onComplete = [this] { leave(); }});
}

void TurnBanner::leave() {
    // The label still holds the title that sweep set, so it tells whose turn this is.
    if (label == "MyTurn") SoundManager::getInstance().play(kOwnTurnSound);
    const auto onGone = [this] {
        setLabel("");
        onGone_();
    };
    motion_ = platform().tweener().to(this, {.values = {{&centreX_, -kOffScreen}, {&alpha, 0}},
                                             .seconds = kSlideSeconds,
                                             .delay = kPauseSeconds,
                                             .onComplete = onGone});
}

void TurnBanner::render(VexelView& view) {
    moveTo({centreX_, view._height / 2.0});
    SpriteElement::render(view);
}

}  // namespace brakkon
