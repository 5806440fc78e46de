/*
 * Decides whether a point falls on the element's current picture, and turns a captured touch into
 * a label change, a signal and a sound. Each handler takes its own copy of the event, so it can
 * name this element as the target before emitting.
 */
#include "engine/UIElement.h"

#include <algorithm>

#include "base/Numbers.h"
#include "engine/MovieList.h"
#include "engine/SoundManager.h"
#include "engine/SpriteManager.h"
#include "engine/VexelView.h"

namespace brakkon {

Point TouchEvent::viewPoint() const {
    // At a scale of 0.5, a touch at 300, 200 on the screen is 150, 100 in the view.
    return Point{localX, localY} * ZoGlobals::sv->scale;
}

UIElement::UIElement(std::string spriteKey, std::string firstLabel, std::string elementName)
    : SpriteElement(std::move(spriteKey), std::move(firstLabel)),
      name(elementName.empty() ? type : std::move(elementName)) {}

bool UIElement::hitTest(double x, double y) {
    if (!enable || isDisposed()) return false;
    const MovieElement* frame = SpriteManager::getInstance().getMovieElement(*this, false);
    if (!frame) return false;

    const double left = toInt32(absoluteX() + frame->_x);
    double top = toInt32(absoluteY() + frame->_y);
    double bottom = top + frame->te->height;
    if (_mask && maskIntersectionType() == Direction::BOTTOM_TO_TOP) {
        // The mask is placed in the design area, the point in the taller view, so START_Y is
        // added. What the mask hides cannot be hit.
        top = std::max(top, _mask->rect.y + HardwareInfo::START_Y);
    } else if (_mask && maskIntersectionType() == Direction::TOP_TO_BOTTOM) {
        bottom = std::min(bottom, _mask->rect.bottom() + HardwareInfo::START_Y);
    }
    // With a left of 10 and a width of 40, x hits between 10 and 50 but not on either.
    return x > left && x < left + frame->te->width && y > top && y < bottom;
}

void UIElement::press(TouchEvent event) {
    if (hasOverLabel) setLabel("OVER");
    event.target = this;
    touchBegin.emit(event);
    // Read after the listeners have run, so one of them can still silence this press.
    if (!soundEnable) return;
    if (soundType == SoundType::Button) SoundManager::getInstance().play(SoundManager::kButtonSound);
    if (soundType == SoundType::Item) SoundManager::getInstance().play(SoundManager::kItemButtonSound);
}

void UIElement::drag(TouchEvent event) {
    event.target = this;
    touchMove.emit(event);
}

void UIElement::release(TouchEvent event) {
    setLabel("DEFAULT");
    event.target = this;
    touchEnd.emit(event);
}

void UIElement::onDispose() {
    name.clear();
    enable = true;
    hasOverLabel = true;
    SpriteElement::onDispose();
}

}  // namespace brakkon
