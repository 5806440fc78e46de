/*
 * Places the picture and its two buttons, and turns a touch on either into one true or false
 * answer.
 */
#include "panels/Dialog.h"

#include "panels/Lettering.h"

namespace brakkon {
namespace {

constexpr Point kCaption{54, 24};

}  // namespace

Dialog::Dialog(const Ref<IDisplayObject>& picture, const Layout& layout, const std::string& buttonSprite) {
    addDimmer();
    picture->moveTo(layout.picture);
    addChild(picture);
    // A picture at (190, 120) with a button offset of (139, 160) puts the button at (329, 280).
    const auto button =
        addAnswer(layout.picture + layout.button, buttonSprite.empty() ? "btn_gray_s" : buttonSprite, true);
    if (buttonSprite.empty()) addOn<Label>(button, kCaption, "확인", lettering::line(24));
    addAnswer(layout.picture + layout.closeButton, "btn_close", false);
}

Ref<UIElement> Dialog::addAnswer(Point position, const std::string& sprite, bool isAccepted) {
    const auto answer = [this, isAccepted] {
        // Disposing first means that a listener of closed can open the next popup without this one
        // still in the way.
        dispose();
        closed.emit(isAccepted);
    };
    return addButton(position, sprite, {this, answer});
}

}  // namespace brakkon
