/*
 * Works out the map's scroll point in each frame from the target's place, blending from an earlier
 * anchor while a pan runs.
 */
#include "battle/map/Camera.h"

#include <algorithm>

#include "base/Numbers.h"
#include "battle/GameObject.h"
#include "engine/VexelView.h"

namespace brakkon {
namespace {

// Of the whole pan, each frame.
constexpr double kPanStep = 0.1;

// On a map that is smaller than the view, the far edge wins.
int scrollFor(double centre, double visible, int mapSide) {
    // With 800 visible on a map of 2000, a centre at 300 gives 0, 1000 gives 600, and 1900 is held
    // at 1200. A map of 600 gives -200.
    const int scroll = std::max(0, toInt32(centre - visible / 2));
    return scroll > mapSide - visible ? toInt32(mapSide - visible) : scroll;
}

}  // namespace

Point Camera::Anchor::position() {
    // Renewed at each call, so that the view rests where the object was once it has gone.
    if (object) last = object->position;
    return last;
}

void Camera::setTarget(GameObject& go) {
    target_ = Anchor{&go, go.position};
}

void Camera::setSmoothTarget(GameObject& go) {
    // Must be read before setTarget() replaces the target.
    panStart_ = target_.value_or(Anchor{nullptr, {map_.mapWidth / 2.0, map_.mapHeight / 2.0}});
    smoothCounter_ = 0;
    setTarget(go);
}

void Camera::render(const VexelView& view) {
    if (!target_) return;
    Point centre = target_->position();
    if (panStart_) {
        // Ten steps of 0.1 add up to just under 1 in a double; min() makes it exactly 1 in the
        // eleventh frame, which the test below needs.
        smoothCounter_ = std::min(1.0, smoothCounter_ + kPanStep);
        const Point start = panStart_->position();
        centre = start + (centre - start) * smoothCounter_;
        if (smoothCounter_ == 1) panStart_.reset();
    }
    movePosition(view, centre);
}

void Camera::movePosition(const VexelView& view, Point centre) {
    map_.scrollPointX = scrollFor(centre.x, view._width / map_.scale, map_.mapWidth);
    map_.scrollPointY = scrollFor(centre.y, view._height / map_.scale, map_.mapHeight);
}

}  // namespace brakkon
