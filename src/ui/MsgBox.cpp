/*
 * Builds a popup from a dimmer, a frame, a close button, a text and a row of buttons, and turns a
 * press into a call of the completion handler. The constructor adds the fixed parts and calls
 * show(), which makes the buttons for the flags, fits the text and has btnDraw() place the row.
 * The buttons' signals and the close button all end in answer(), which runs the handler and then
 * disposes the box.
 */
#include "ui/MsgBox.h"

#include "base/Numbers.h"
#include "base/XmlNode.h"
#include "data/MessageList.h"
#include "ui/MsgBoxButton.h"

namespace brakkon {
namespace {

constexpr Point kFrame{201, 118};
constexpr Point kCloseButton{576, 108};
constexpr Point kMessageCenter{405, 200};
constexpr Size kMessageRoom{384, 144};
constexpr int kLargestText = 23;
constexpr int kSmallestText = 13;

constexpr Point kTankButton{310, 270};
constexpr Point kChargeButton{350, 270};
constexpr Point kOnlyButton{350, 280};
// Each further button of a row starts the row this much further left, and stands a step after the last.
constexpr double kRowShift = 60;
constexpr double kButtonStep = 109;

// The game reconnects by itself, so the player need not hear of it.
constexpr int kReconnectingCode = 2015;

std::string lookedUp(std::string_view text) {
    // An empty result means that the catalogue has no entry, and the text is then shown as it
    // stands.
    const std::string message = MessageList::getInstance().getMessage(parseInt32(text));
    return message.empty() ? std::string(text) : message;
}

void setCenteredLines(Label& label, std::string_view text) {
    // The text goes into markup, so a character such as < or & has to be escaped to appear as
    // itself.
    label.setHtmltext("<p align=\"center\">" + escapeXml(text) + "</p>");
}

Ref<Label> fittedLabel(std::string_view text) {
    // Builds a new label for each size from 23 down to 13 until one fits the room. The smallest is
    // returned even if it does not fit, which ends the loop for a text of any length.
    for (int size = kLargestText;; --size) {
        auto label = make<Label>(
            "", LabelStyle{.color = 0xFFFFFF, .size = size, .leading = 4, .outline = MsgBox::kTextOutline});
        setCenteredLines(*label, text);
        const bool fits = label->width() <= kMessageRoom.width && label->height() <= kMessageRoom.height;
        if (fits || size == kSmallestText) return label;
    }
}

}  // namespace

MsgBox::MsgBox(std::string_view text, unsigned buttonFlags, Completion onComplete)
    : completeHandler(std::move(onComplete)) {
    ueDimm = addDimmer();
    spPopupBg = add<SpriteElement>(kFrame, "popup_bg", "popup_S");
    ueClose = addButton(kCloseButton, "btn_close", {this, [this] { answer(NO); }});
    ueClose->hasOverLabel = false;
    show(lookedUp(text), buttonFlags);
}

MsgBox::~MsgBox() = default;

Ref<MsgBox> MsgBox::open(UILayer_Bytolbar& layer, std::string_view text, unsigned buttonFlags,
                         Completion onComplete) {
    return layer.add<MsgBox>({}, text, buttonFlags, std::move(onComplete));
}

void MsgBox::show(std::string_view text, unsigned buttonFlags) {
    vecBtns.clear();
    // Stored before the text is compared, because the signal below reports these flags.
    flags = buttonFlags;
    if (text == MessageList::getInstance().getMessage(kReconnectingCode)) {
        CLOSE_MSGBOX.emit(flags);
        return dispose();
    }
    // The order of this list is the order of the buttons from left to right.
    for (const Flag flag : {YES, NO, OK, CANCEL, USE_FTANK, GO_CHARGE}) {
        if (flags & flag) vecBtns.push_back(MsgBoxButton::create(flag));
    }
    setMessage(text);
    btnDraw();
}

void MsgBox::update(std::string_view text) {
    if (lbMsg) setCenteredLines(*lbMsg, text);
}

void MsgBox::setMessage(std::string_view text) {
    disposeAt(lbMsg);
    lbMsg = fittedLabel(text);
    lbMsg->setX(kMessageCenter.x - toInt32(lbMsg->width()) / 2);
    lbMsg->setY(kMessageCenter.y - toInt32(lbMsg->height()) / 2);
    addChild(lbMsg);
}

void MsgBox::btnDraw() {
    // One button stands at x 350. Two start at 350 - 60 = 290, with the second at 399; three start
    // at 230, followed by 339 and 448.
    Point position = kOnlyButton - Point{kRowShift * (static_cast<double>(vecBtns.size()) - 1), 0};
    if (flags & (USE_FTANK | GO_CHARGE)) {
        // At least one button exists here, since one of these two flags is set; only the first of
        // the row is kept.
        vecBtns.resize(1);
        position = flags & USE_FTANK ? kTankButton : kChargeButton;
    }
    for (const auto& button : vecBtns) {
        button->moveTo(position);
        button->CLOSE_MSGBOX.connect(this, &MsgBox::answer);
        addChild(button);
        position.x += kButtonStep;
    }
}

void MsgBox::answer(unsigned flag) {
    // The function may dispose the box, and the box's copy of the function with it.
    const Completion complete = completeHandler;
    complete(flag);
    dispose();
}

void MsgBox::onDispose() {
    UILayer_Bytolbar::onDispose();
    vecBtns.clear();
    // Releases what the handler's function has captured, even while something still holds the
    // disposed box.
    completeHandler = {};
}

}  // namespace brakkon
