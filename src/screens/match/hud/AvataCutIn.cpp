/*
 * Plays a two-second cut-in over the match and then ends the shooter's turn. show() sets the
 * starting state and launches a timer and two tweens, render() draws only while that timer is
 * active, and end() passes control back to the tank.
 */
#include "screens/match/hud/AvataCutIn.h"

#include "data/MessageList.h"
#include "engine/HardwareInfo.h"
#include "platform/Tweener.h"

namespace brakkon {
namespace {

constexpr Point kBand{0, 255};
// The line stands opposite the commander.
constexpr Point kOwnLine{433, 315};
constexpr Point kOtherLine{33, 315};
constexpr LabelStyle kLineStyle{.color = 0xFFFFFF, .size = 34, .outline = {4}};
constexpr double kSlideDistance = 500;
constexpr double kSlideSeconds = 0.2;
constexpr double kFadeSeconds = 0.3;
constexpr Millis kDuration = 2s;

}  // namespace

AvataCutIn::AvataCutIn()
    : avataBG_(add<SpriteElement>(kBand, "avatar_bg", "")),
      avataUI_(add<SpriteElement>({}, "avatar_game", "")),
      avataLabel_(add<Label>({}, "", kLineStyle)) {
    moveTo(HardwareInfo::start());
}

void AvataCutIn::show(Tank& shooter, int avatar) {
    // A cut-in still running is ended first, so that its own shooter gets its turnEnd() before
    // shooter_ is replaced.
    if (timer_.isActive()) end();
    shooter_ = &shooter;
    timer_ = platform().loop().after(kDuration, {this, &AvataCutIn::end});

    const bool isMine = shooter.isMine();
    avataBG_->setLabel(isMine ? "LEFT" : "RIGHT");
    avataBG_->alpha = 0;
    avataUI_->setLabel(std::to_string(avatar) + (isMine ? "_L" : ""));
    // The picture starts 500 to the left for an own tank and 500 to the right for another. The
    // tween moves this number, and render() copies it to the sprite.
    avatarX_ = isMine ? -kSlideDistance : kSlideDistance;
    avataLabel_->moveTo(isMine ? kOwnLine : kOtherLine);
    avataLabel_->setText("");

    // The line appears when the band has faded in, after 0.3 seconds. The slide is over by then,
    // at 0.2.
    const auto speak = [this] { avataLabel_->setText(MessageList::getInstance().getAvatarText()); };
    platform().tweener().to(
        this, {.values = {{&avataBG_->alpha, 1}}, .seconds = kFadeSeconds, .onComplete = speak});
    platform().tweener().to(this, {.values = {{&avatarX_, 0}}, .seconds = kSlideSeconds});
}

void AvataCutIn::end() {
    // Needed when show() calls this early, since the old timer would otherwise still fire. It also
    // stops the drawing.
    timer_.cancel();
    if (shooter_) shooter_->turnEnd();
}

void AvataCutIn::render(VexelView& view) {
    if (!timer_.isActive()) return;
    avataUI_->setX(avatarX_);
    DisplayGroup::render(view);
}

}  // namespace brakkon
