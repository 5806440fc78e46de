/*
 * Shows three agreements and goes on once the first two are ticked; the third is a choice, saved
 * as isViewImage. The long texts are platform text boxes on the stage and not children of this
 * layer, so the code here converts their places into stage units, scrolls them, clips them around
 * the reminder and disposes of them. A touch that begins on a text scrolls it, one in the band
 * below toggles the check box, and other touches are left to UILayer.
 */
#include "screens/startup/AgreementLayer.h"

#include "base/Numbers.h"
#include "data/MessageList.h"
#include "data/OptionInfo.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/PopUp.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/views/TextBox.h"

namespace brakkon {
namespace {

struct AgreementLayout {
    Rect text;
    // On the right it reaches the edge of any screen.
    Rect touchArea;
    Point check;
};

// The first agreement fills the left column, and the other two are stacked on the right. The first
// text ends at y 375, so its check band runs from there to 405, with the box at 379 inside it.
constexpr std::array<AgreementLayout, 3> kLayouts{{
    {{22, 122, 362, 253}, {22, 122, 362, 253}, {22, 379}},
    {{403, 122, 362, 87}, {405, 122, 766, 87}, {403, 212}},
    {{403, 289, 362, 87}, {405, 289, 766, 87}, {403, 379}},
}};
// A touch this far below a text toggles its check box.
constexpr double kCheckBand = 30;
constexpr Point kTitleFromText{0, -18};
constexpr Point kCaptionFromCheck{32, 14};
constexpr Point kCloseButton{742, 22};
constexpr Point kAgreeButton{346, 416};
constexpr Point kAgreeCaption{54, 24};
// What lies between these is covered by the reminder.
constexpr double kReminderLeft = 187;
constexpr double kReminderRight = 612;

// Each of the first three is followed by those of the other two agreements.
constexpr int kTitleMessage = 40000;
// The agreement's index is added to the number: the third has title 40002, caption 40005 and text
// 40022.
constexpr int kCaptionMessage = 40003;
constexpr int kTextMessage = 40020;
constexpr int kReminderMessage = 40006;

constexpr int kTextSize = 14;
constexpr std::uint32_t kTextColor = 0xDCE3FF;
constexpr LabelStyle kTitleStyle{.color = 0xFFD84A, .size = 19, .valign = VAlign::Center};
constexpr LabelStyle kCaptionStyle{.color = 0xFFFFFF, .size = 16, .valign = VAlign::Center};
constexpr LabelStyle kButtonStyle{.color = 0xFFFFFF,
                                  .size = 24,
                                  .align = Align::Center,
                                  .valign = VAlign::Center,
                                  .outline = {4, 0x1B2140}};

bool isInside(Point point, Rect area) {
    return point.x > area.x && point.x < area.right() && point.y > area.y && point.y < area.bottom();
}

std::string message(int first, std::size_t index) {
    return MessageList::getInstance().getMessage(first + static_cast<int>(index));
}

}  // namespace

AgreementLayer::AgreementLayer() {
    isTopCheck = false;
    add<SpriteElement>({}, "bg_contracts");
    add<Button>(kCloseButton, "btn_close")->touchEnd.connect(this, [] { platform().exit(); });
    for (std::size_t i = 0; i < agreements_.size(); ++i) addAgreement(i);

    const auto btnNext = add<Button>(kAgreeButton, "btn_gray_s");
    btnNext->isStop = true;
    btnNext->touchEnd.connect(this, &AgreementLayer::onAgree);
    addOn<Label>(btnNext, kAgreeCaption, "동의", kButtonStyle);
    createUI();
}

AgreementLayer::~AgreementLayer() = default;

void AgreementLayer::addAgreement(std::size_t index) {
    const AgreementLayout& layout = kLayouts[index];
    const Point corner{layout.text.x, layout.text.y};
    auto& [text, check] = agreements_[index];

    add<Label>(corner + kTitleFromText, message(kTitleMessage, index), kTitleStyle);
    // OVER is the ticked picture, so each agreement starts ticked.
    check = add<SpriteElement>(layout.check, "check", "OVER");
    addOn<Label>(check, kCaptionFromCheck, message(kCaptionMessage, index), kCaptionStyle);

    // Dividing by the scale turns the layer's units into the stage's. At a scale of 0.5 the first
    // box becomes 724 by 506, and its text size 28.
    const Size size{toInt32(layout.text.width / sv.scale), toInt32(layout.text.height / sv.scale)};
    text = make<TextBox>(size, "YGO", TextStyle{.size = toInt32(kTextSize / sv.scale)});
    text->setPosition((corner + HardwareInfo::start()) * (1 / sv.scale));
    text->setText(message(kTextMessage, index), kTextColor);
    platform().stage().addChild(text);
}

void AgreementLayer::touchBeginHandler(const TouchEvent& event) {
    const Point point = event.viewPoint() - absolutePosition();
    for (std::size_t i = 0; i < agreements_.size(); ++i) {
        const Rect& area = kLayouts[i].touchArea;
        Agreement& agreement = agreements_[i];
        if (isInside(point, area)) {
            scrolled_ = agreement.text;
            lastY_ = point.y;
            return;
        }
        if (isInside(point, {area.x, area.bottom(), area.width, kCheckBand})) {
            agreement.check->setLabel(agreement.isTicked() ? "DEFAULT" : "OVER");
            return;
        }
    }
    UILayer::touchBeginHandler(event);
}

void AgreementLayer::touchMoveHandler(const TouchEvent& event) {
    if (scrolled_) {
        const double y = event.viewPoint().y - absoluteY();
        // std::exchange stores the new y and gives back the old one. A finger that goes up from
        // 300 to 290 adds one step, and a move that does not go up takes one off; the distance
        // does not count.
        scrolled_->setScroll(scrolled_->scroll() + (std::exchange(lastY_, y) > y ? 1 : -1));
    }
    UILayer::touchMoveHandler(event);
}

void AgreementLayer::touchEndHandler(const TouchEvent& event) {
    scrolled_ = nullptr;
    UILayer::touchEndHandler(event);
}

void AgreementLayer::onAgree() {
    if (!agreements_[0].isTicked() || !agreements_[1].isTicked()) return remind();
    // The layer lets go of its events first, so the button cannot be pressed again, and the
    // options are saved before complete tells its listeners.
    removeEvent();
    OptionInfo& options = OptionInfo::getInstance();
    options.isAgreementRead = true;
    options.isViewImage = agreements_[2].isTicked();
    options.saveData();
    complete.emit();
}

// The texts are the platform's and would lie over the popup, so each keeps only its outer strip.
void AgreementLayer::remind() {
    // The layer takes no touches until onReminderClosed() calls createUI().
    removeEvent();
    const Size stage = platform().stage().size();
    const auto strip = [&](double left, double right) {
        return Rect{left, 0, right - left, 1.0 * stage.height};
    };
    const auto onStage = [&](double x) { return (x + HardwareInfo::START_X) / sv.scale; };
    for (const Agreement& agreement : agreements_) {
        // Only the first agreement stands on the left. Of its text, which spans 22 to 384, the
        // part up to 187 stays; of the right ones, which span 403 to 765, the part from 612 on.
        const bool isLeft = &agreement == &agreements_.front();
        agreement.text->setClip(isLeft ? strip(0, onStage(kReminderLeft))
                                       : strip(onStage(kReminderRight), stage.width));
    }
    PopUp::show(MessageList::getInstance().getMessage(kReminderMessage))
        ->result.connect(this, &AgreementLayer::onReminderClosed);
}

void AgreementLayer::onReminderClosed() {
    for (const Agreement& agreement : agreements_) agreement.text->setClip(std::nullopt);
    createUI();
}

void AgreementLayer::onDispose() {
    // The stage holds the text boxes, so disposing of the layer's own children would not reach
    // them.
    for (const Agreement& agreement : agreements_) agreement.text->dispose();
    UILayer::onDispose();
}

}  // namespace brakkon
