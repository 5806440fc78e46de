/*
 * Draws the energy as a row of pips from a single sprite, and shows the wind as a figure, a sock
 * and an arrow that setWind() derives from one signed number.
 */
#include "battle/hud/Meters.h"

#include <cmath>

#include "base/Numbers.h"
#include "engine/HardwareInfo.h"

namespace brakkon {
namespace {

constexpr double kPipSpacing = 19;
// Up to this many, the pips warn.
constexpr int kLowEnergy = 2;

constexpr Point kWindFrame{366, 25};
constexpr Point kWindSock{365, 35};
constexpr Point kWindText{400, 53};
constexpr Point kLeftArrow{340, 33};
constexpr Point kRightArrow{437, 33};
constexpr LabelStyle kWindStyle{.color = 0xCCFF00, .size = 20, .align = Align::Center, .outline = {4}};

}  // namespace

void EnergyPoint::render(VexelView& view) {
    label = value > kLowEnergy ? "energy" : "energy2";
    const double left = x();
    for (int pip = 0; pip < value; ++pip) {
        setX(left + pip * kPipSpacing);
        SpriteElement::render(view);
    }
    // The loop moves the sprite itself; without this the row would creep to the right with each
    // frame.
    setX(left);
}

WindDisplay::WindDisplay() {
    moveTo(HardwareInfo::start());
    add<SpriteElement>(kWindFrame, "WindBG");
    spWind_ = add<SpriteElement>(kWindSock, "wind", "0");
    lbWind_ = add<Label>(kWindText, "", kWindStyle);
    spWindArrow_ = add<SpriteElement>(kRightArrow, "wind_arrow", "");
}

void WindDisplay::setWind(int wind) {
    const double speed = std::abs(wind / 10.0);
    // Rounded up, so that the faintest wind does not get the label of a calm. A wind of -25 has
    // speed 2.5 and strength 3, which gives the sock "-3" and the arrow "LEFT3".
    const int strength = toInt32(std::ceil(speed));
    lbWind_->setText(numberText(speed) + "M");
    spWind_->setLabel(std::to_string(wind < 0 ? -strength : strength));
    spWindArrow_->moveTo(wind < 0 ? kLeftArrow : kRightArrow);
    spWindArrow_->setLabel(wind == 0 ? "" : (wind < 0 ? "LEFT" : "RIGHT") + std::to_string(strength));
}

}  // namespace brakkon
