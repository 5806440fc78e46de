/*
 * Turns a message box flag into a button layer with a caption, and a touch into a signal that
 * carries the flag. The base constructor adds the sprite that takes the touch and wires it to
 * CLOSE_MSGBOX; the derived constructors put labels and an icon over it. create() is where a flag
 * gets its class and wording.
 */
#include "ui/MsgBoxButton.h"

#include "engine/Label.h"
#include "engine/SpriteManager.h"
#include "ui/MsgBox.h"

namespace brakkon {
namespace {

constexpr Point kCaption{54, 24};
// The wide button reaches left of its layer, which centres it in the frame.
constexpr Point kWideButton{-17, 0};
constexpr Point kWideCaption{43, 24};
constexpr Point kCoin{99, 12};
constexpr Point kPrice{159, 24};

constexpr LabelStyle captionStyle(std::uint32_t color = 0xFFFFFF) {
    return {.color = color,
            .size = 23,
            .align = Align::Center,
            .valign = VAlign::Center,
            .outline = MsgBox::kTextOutline};
}

void loadWideButtonFiles() {
    SpriteManager::getInstance().direct("/ui/common/btn_gray.spr");
    SpriteManager::getInstance().direct("/ui/common/icon_coin_s.spr");
}

}  // namespace

Ref<MsgBoxButton> MsgBoxButton::create(unsigned flag) {
    switch (flag) {
        case MsgBox::YES:
            return make<FlagButton>(flag, "네");
        case MsgBox::NO:
            return make<FlagButton>(flag, "아니오");
        case MsgBox::CANCEL:
            return make<FlagButton>(flag, "취소");
        case MsgBox::USE_FTANK:
            return make<Btn_USE_FTANK>(flag, "탱크사용");
        case MsgBox::GO_CHARGE:
            return make<Btn_Flexible>(flag, "충전하기");
        // Takes OK, and also any value without a case of its own, so the caller always gets a
        // button.
        default:
            return make<FlagButton>(flag, "확인");
    }
}

MsgBoxButton::MsgBoxButton(unsigned flag, Point position, std::string sprite) {
    // The flag is captured by value, because the function is called long after the constructor has
    // returned.
    addButton(position, std::move(sprite), {this, [this, flag] { CLOSE_MSGBOX.emit(flag); }});
}

FlagButton::FlagButton(unsigned flag, std::string_view caption) : MsgBoxButton(flag, {}, "btn_gray_s") {
    add<Label>(kCaption, caption, captionStyle());
}

Btn_Flexible::Btn_Flexible(unsigned flag, std::string_view caption) : FlagButton(flag, caption) {
    loadWideButtonFiles();
}

// The sprite's offset moves only the sprite: with the layer at x 310, where the message box puts
// it, the sprite begins at 293, while the caption, coin and price are still measured from 310.
Btn_USE_FTANK::Btn_USE_FTANK(unsigned flag, std::string_view caption)
    : MsgBoxButton(flag, kWideButton, "btn_gray") {
    loadWideButtonFiles();
    add<Label>(kWideCaption, caption, captionStyle());
    add<SpriteElement>(kCoin, "icon_coin_s");
    add<Label>(kPrice, "2000", captionStyle(0xFFE066));
}

}  // namespace brakkon
