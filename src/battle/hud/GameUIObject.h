// A touchable element that is anchored to a whole pixel of the map.
#pragma once

#include "base/Numbers.h"
#include "battle/GameObject.h"
#include "engine/UIElement.h"

namespace brakkon {

class GameUIObject : public UIElement {
public:
    using UIElement::UIElement;

    Point anchor() const { return anchor_; }
    void anchorAt(Point onMap) { anchor_ = {1.0 * toInt32(onMap.x), 1.0 * toInt32(onMap.y)}; }

protected:
    // Converts the anchor to the screen, and takes the scene's zoom.
    void move(const VexelView& view) { placeOnMap(*this, view, anchor_); }

private:
    Point anchor_;
};

}  // namespace brakkon
