/*
 * Draws the band and the ripples from two points, the start of the drag and the finger.
 * setLocation() opens it, and hide() or touchOutEvent() closes it.
 */
#include "battle/hud/TouchUI.h"

#include <cmath>

namespace brakkon {
namespace {

// The length of the band's picture.
constexpr double kBarUnit = 22;
constexpr double kRippleScale = 2;

}  // namespace

TouchUI::TouchUI() {
    for (const auto& ripple : {touchEffect_, touchEffectEnd_}) ripple->scaleX = ripple->scaleY = kRippleScale;
    // An empty label ends the last ripple after one run.
    touchEffectEnd_->frameEvent("End").connect(this, [this] { touchEffectEnd_->setLabel(""); });
}

void TouchUI::setLocation(Point start) {
    start_ = finger_ = start;
    isHeld_ = true;
}

void TouchUI::touchOutEvent() {
    hide();
    touchEffectEnd_->moveTo(finger_);
    touchEffectEnd_->setLabel("DEFAULT");
}

void TouchUI::render(VexelView& view) {
    if (isHeld_) {
        renderBand(view);
        touchEffect_->moveTo(finger_);
        touchEffect_->render(view);
    }
    // Outside the test, because this ripple starts when the finger has already gone.
    touchEffectEnd_->render(view);
}

void TouchUI::renderBand(VexelView& view) {
    const auto draw = [&](const char* part, Point at, double stretch) {
        band_->label = part;
        band_->moveTo(at);
        band_->scaleX = stretch;
        band_->render(view);
    };
    const Point drag = finger_ - start_;
    const double length = std::trunc(std::hypot(drag.x, drag.y));
    band_->rotation = std::atan2(drag.y, drag.x);

    draw("touch", start_, 1);
    // A drag of 66 pixels stretches the picture to 3. The sprite is shared, so each part sets its
    // own stretch.
    if (length > 0) draw("touch_bar", start_, length / kBarUnit);
    draw("touch_arrow", finger_, 1);
}

}  // namespace brakkon
