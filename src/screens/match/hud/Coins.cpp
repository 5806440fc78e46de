/*
 * Keeps each player's coin total beside the name and animates the coins that add to it. A
 * CoinSprite jumps out, scatters, waits by its place in the award and flies to its counter's
 * purse. Only on arrival does it add its worth, so the total grows coin by coin. The tweens move
 * point_, and render() turns that into a screen position.
 */
#include "screens/match/hud/Coins.h"

#include <algorithm>
#include <array>

#include "engine/HardwareInfo.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Tweener.h"

namespace brakkon {
namespace {

constexpr Point kOwnName{8, 4};
constexpr Point kOtherName{796, 4};
constexpr double kIconY = 2;
constexpr double kNameGap = 5;
constexpr double kIconWidth = 35;
constexpr LabelStyle kOwnNameStyle{
    .color = 0x01BAFE, .size = 19, .fontName = "YGO", .scaleX = 0.85, .outline = {5}};
constexpr LabelStyle kOtherNameStyle{
    .color = 0xFFCC00, .size = 19, .fontName = "YGO", .scaleX = 0.85, .align = Align::Right, .outline = {5}};
constexpr LabelStyle kCountStyle{.color = 0xFFFFFF, .size = 19, .outline = {5}};

constexpr Point kOwnPurse{100, 35};
constexpr Point kOtherPurse{700, 35};
// By grade.
constexpr std::array kWorth{1, 3, 5, 10};
constexpr double kJump = 100;
constexpr double kScatter = 100;
constexpr double kRiseSeconds = 0.3;
constexpr double kDropSeconds = 0.5;
constexpr double kFlightSeconds = 0.5;
constexpr double kSecondsBetweenCoins = 0.3;

}  // namespace

CoinCounter::CoinCounter(std::string_view nickname, bool isMine)
    : isMine_(isMine),
      name_(add<Label>(isMine ? kOwnName : kOtherName, nickname, isMine ? kOwnNameStyle : kOtherNameStyle)),
      icon_(add<SpriteElement>({0, kIconY}, "icon_coin_g")),
      count_(add<Label>({0, kOwnName.y}, "", kCountStyle)) {
    setCoin(0);
}

// The texts change width, so the row is laid out again after each setText(). On the left the icon
// follows the name. On the right it is reckoned backwards from 796: with a name 100 wide and a
// count 30 wide, the icon stands at 626 and the count at 661, ending 5 short of the name.
void CoinCounter::setCoin(int gained) {
    total_ += gained;
    count_->setText("X" + std::to_string(total_));
    const double reach = name_->width() + kNameGap;
    icon_->setX(isMine_ ? name_->x() + reach : name_->x() - reach - count_->width() - kIconWidth);
    count_->setX(icon_->x() + kIconWidth);
}

Point CoinCounter::destination() const {
    return isMine_ ? kOwnPurse : kOtherPurse;
}

// at() throws for a grade outside 0 to 3. The start is held to the right and bottom edges, so a
// coin from a tank beyond them is still seen.
CoinSprite::CoinSprite(CoinCounter& counter, std::size_t grade, Point from, int place)
    : SpriteElement("coin_sp", "S" + std::to_string(grade)),
      counter_(&counter),
      worth_(kWorth.at(grade)),
      point_{std::min<double>(from.x, HardwareInfo::WIDTH), std::min<double>(from.y, HardwareInfo::HEIGHT)} {
    Tweener& tweener = platform().tweener();
    tweener.to(this,
               {.values = {{&point_.y, point_.y - kJump}}, .seconds = kRiseSeconds, .ease = Ease::QuartOut});
    // The goal is read now, before the rise has moved the coin, so it falls back to the height it
    // started from.
    tweener.to(this, {.values = {{&point_.y, point_.y}},
                      .seconds = kDropSeconds,
                      .ease = Ease::BounceOut,
                      .delay = kRiseSeconds});
    // The draw is spread to both sides: 0.75 gives 50 to the right, 0.25 gives 50 to the left.
    // This tween lasts as long as the rise and the drop together, so flyHome() begins when the
    // bounce is over. The third coin of an award, place 2, then waits 0.6 seconds.
    tweener.to(this, {.values = {{&point_.x, point_.x + (platform().random().next() * 2 - 1) * kScatter}},
                      .seconds = kRiseSeconds + kDropSeconds,
                      .ease = Ease::QuartOut,
                      .onComplete = [this, place] { flyHome(place * kSecondsBetweenCoins); }});
}

void CoinSprite::flyHome(double delay) {
    const Point purse = counter_->destination();
    // The counter is credited before the coin disposes itself, and the Ref to the counter keeps it
    // alive until then.
    const auto arrive = [this] {
        counter_->setCoin(worth_);
        dispose();
    };
    platform().tweener().to(this, {.values = {{&point_.x, purse.x}, {&point_.y, purse.y}},
                                   .seconds = kFlightSeconds,
                                   .ease = Ease::CircOut,
                                   .delay = delay,
                                   .onComplete = arrive});
}

void CoinSprite::render(VexelView& view) {
    // point_ is relative to the start of the visible area, which is added back in each frame.
    moveTo(HardwareInfo::start() + point_);
    SpriteElement::render(view);
}

}  // namespace brakkon
