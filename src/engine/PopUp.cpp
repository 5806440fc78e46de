#include "engine/PopUp.h"

#include "base/XmlNode.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/SpriteManager.h"

namespace brakkon {
namespace {

constexpr Point kPanel{186, 87};
constexpr Point kCloseButton{380, 8};
constexpr Point kMark{189, 23};
constexpr Point kMessage{220, 100};
constexpr Size kMessageRoom{390, 136};
constexpr int kSmallestMessage = 14;
constexpr Point kOnlyButton{149, 240};
constexpr Point kLeftButton{94, 240};
constexpr Point kRightButton{204, 240};
// From their button.
constexpr Point kCaption{56, 11};
constexpr Point kChargeCaption{125, 11};
constexpr Point kBulletIcon{27, 12};

constexpr LabelStyle kMessageStyle{.color = 0xFFFFFF, .size = 25, .align = Align::Center, .outline = {4}};
constexpr LabelStyle kCaptionStyle{.color = 0xFFFFFF, .size = 24, .align = Align::Center, .outline = {4}};

}  // namespace

PopUp::PopUp(Type type, const std::string& markName) : wasLoading_(std::exchange(sv.isLoading, false)) {
    moveTo(HardwareInfo::start() + kPanel);
    // A page that draws itself after it has been shown must not cover it.
    isKeptOnTop = true;
    // A lobby page is dimmed and locked; a match or the loading screen goes on beneath.
    isTopCheck = sv.presentSceneAs<UILayer>() != nullptr;
    if (isTopCheck) add<UIElement>(kPanel * -1, "dimm")->hasOverLabel = false;

    add<SpriteElement>({}, "popup_bg", "popup_M");
    addButton(kCloseButton, "btn_close", NO)->hasOverLabel = false;
    add<SpriteElement>(kMark, "popup_img", markName);
    addAnswerButtons(type);
    createUI();
}

Ref<PopUp> PopUp::show(std::string_view text, Type type) {
    auto popup = make<PopUp>(type);
    popup->setText(text);
    popup->apply();
    return popup;
}

void PopUp::addAnswerButtons(Type type) {
    if (type == DEFAULT) {
        addOn<Label>(addButton(kOnlyButton, "btn_gray_s", YES), kCaption, "확인", kCaptionStyle);
    } else if (type == CHARGE) {
        SpriteManager::getInstance().direct("/ui/common/tan_ss.spr");
        SpriteManager::getInstance().direct("/ui/common/btn_gray.spr");
        const auto button = addButton(kLeftButton, "btn_gray", YES);
        addOn<Label>(button, kChargeCaption, "탄 구매하러가기", kCaptionStyle);
        addOn<SpriteElement>(button, kBulletIcon, "tan_ss");
    } else {
        addOn<Label>(addButton(kLeftButton, "btn_gray_s", YES), kCaption, "네", kCaptionStyle);
        addOn<Label>(addButton(kRightButton, "btn_gray_s", NO), kCaption, "아니오", kCaptionStyle);
    }
}

Ref<Button> PopUp::addButton(Point position, const std::string& sprite, Answer answer) {
    auto button = add<Button>(position, sprite);
    button->touchEnd.connect(this, [this, answer] {
        dispose();
        result.emit(answer);
    });
    return button;
}

void PopUp::setText(std::string_view text) {
    // A text that is too long for the panel is set smaller.
    const std::string centred = "<p align='center'>" + escapeXml(text) + "</p>";
    for (LabelStyle style = kMessageStyle; style.size >= kSmallestMessage; --style.size) {
        if (message_) message_->dispose();
        list.removeFirst([](const auto& child) { return child->isDisposed(); });
        const auto label = add<Label>(kMessage, "", style);
        label->setHtmltext(centred);
        message_ = label;
        if (label->width() <= kMessageRoom.width && label->height() <= kMessageRoom.height) break;
    }
}

void PopUp::apply() {
    sv.addPopUP(this);
}

void PopUp::onDispose() {
    sv.isLoading = wasLoading_;
    UILayer::onDispose();
}

}  // namespace brakkon
