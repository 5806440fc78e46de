// A sprite that can be touched. Its layer decides which element a touch belongs to.
#pragma once

#include <string>

#include "engine/SpriteElement.h"

namespace brakkon {

class UIElement;

struct TouchEvent {
    // The same point in the view's design pixels.
    Point viewPoint() const;

    // On the stage, in screen pixels.
    double localX = 0;
    double localY = 0;
    int touchPointID = 0;
    // The element that sends the event.
    UIElement* target = nullptr;
};

enum class SoundType { None, Button, Item };

class UIElement : public SpriteElement {
public:
    explicit UIElement(std::string spriteKey = "", std::string firstLabel = "DEFAULT",
                       std::string elementName = "");

    // Against the picture's box, without its edges. Scale, rotation, mirroring and `visble` play no part.
    virtual bool hitTest(double x, double y);

    // What a layer does to the element that has captured a touch.
    void press(TouchEvent event);
    void drag(TouchEvent event);
    void release(TouchEvent event);

    std::string name;
    bool enable = true;
    // Shows "OVER" while pressed.
    bool hasOverLabel = true;
    SoundType soundType = SoundType::None;
    bool soundEnable = true;

    Signal<const TouchEvent&> touchBegin;
    Signal<const TouchEvent&> touchMove;
    // Wherever the finger is lifted.
    Signal<const TouchEvent&> touchEnd;

protected:
    void onDispose() override;
};

}  // namespace brakkon
