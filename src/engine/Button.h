// The stock buttons.
#pragma once

#include "engine/UIElement.h"

namespace brakkon {

class Button : public UIElement {
public:
    using UIElement::UIElement;
};

// Shows "OVER" while it is on, and nothing for a press. A release flips it before `touchEnd` is sent.
class ToggleButton : public Button {
public:
    using Button::Button;

    // "DEFAULT" flips the state; every other label is ignored.
    void setLabel(const std::string& newLabel) override {
        if (newLabel == "DEFAULT") setToggle(!isToggle);
    }

    void setToggle(bool isOn) {
        isToggle = isOn;
        Button::setLabel(isOn ? "OVER" : "DEFAULT");
    }

    bool isToggle = false;
};

}  // namespace brakkon
