// A popup of one picture over a dimmed screen, with a main button and a close button. Either ends it.
#pragma once

#include <string>

#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class Dialog : public UILayer_Bytolbar {
public:
    // The buttons are placed from the picture.
    struct Layout {
        Point picture;
        Point button;
        Point closeButton;
    };

    // The button that it has unless another is named says "확인".
    Dialog(const Ref<IDisplayObject>& picture, const Layout& layout, const std::string& buttonSprite = "");

    // Sent after the dialog has disposed itself: true for the main button.
    Signal<bool> closed;

private:
    Ref<UIElement> addAnswer(Point position, const std::string& sprite, bool isAccepted);
};

}  // namespace brakkon
