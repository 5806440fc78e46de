// What follows an aiming finger: a rubber band from where the drag began, and a ripple under the fingertip.
// It works in the view's coordinates, and takes no touches itself.
#pragma once

#include "engine/SpriteElement.h"

namespace brakkon {

class TouchUI : public IDisplayObject {
public:
    TouchUI();

    // Shows it, with a band of no length.
    void setLocation(Point start);
    void initTouchUI(Point finger) { finger_ = finger; }
    void hide() { isHeld_ = false; }
    // Hides it with a last ripple.
    void touchOutEvent();

    void render(VexelView& view) override;

private:
    void renderBand(VexelView& view);

    const Ref<SpriteElement> band_ = make<SpriteElement>("touchUI");
    const Ref<SpriteElement> touchEffect_ = make<SpriteElement>("touchEffect");
    const Ref<SpriteElement> touchEffectEnd_ = make<SpriteElement>("touchEffectEnd", "");
    Point start_;
    Point finger_;
    bool isHeld_ = false;
};

}  // namespace brakkon
