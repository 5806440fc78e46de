/*
 * Places a dial with a scaled number over it on someone else's layer, and starts it at kStart.
 */
#include "screens/lobby/main/friends/Countdown.h"

#include "screens/lobby/common/Sprites.h"

namespace brakkon {
namespace {

constexpr double kNumberScale = 1.2;
constexpr Point kNumberCentre{37, 26};

}  // namespace

// Shifting by the scaled centre, {44.4, 31.2}, puts the number's middle on the dial's: for {54,
// 63} it is added at {9.6, 31.8}.
Countdown::Countdown(UILayer_Bytolbar& layer, Point centre)
    : dial_(layer.add<SpriteElement>(centre, "popup_timer")),
      number_(layer.add<SpriteElement>(centre - kNumberCentre * kNumberScale, "timer")) {
    loadDirectly({"/ui/main/popup_timer.spr", "/ui/game/timer.spr"});
    number_->scaleX = number_->scaleY = kNumberScale;
    show(kStart);
}

}  // namespace brakkon
