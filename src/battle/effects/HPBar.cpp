/*
 * Draws the hit-point bar in two passes of one sprite: the whole frame, then the filling, cut to
 * the share that is left.
 */
#include "battle/effects/HPBar.h"

#include "engine/VexelView.h"

namespace brakkon {
namespace {

constexpr Point kInset{2, 2};

}  // namespace

void HPBar::render(VexelView& view) {
    move(view);
    label = "DEFAULT";
    GameUIObject::render(view);

    // move() has set the scale, so the inset grows with the zoom.
    moveTo(absolutePosition() + kInset * scaleX);
    label = barLabel_;
    renderMask(view, value, Direction::LEFT_TO_RIGHT);
    view.setUVBuffer();
}

}  // namespace brakkon
