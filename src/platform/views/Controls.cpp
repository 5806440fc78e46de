/*
 * Paints the two controls into bitmaps and turns touches into their state. Both get their label
 * from Control::paintLabel() and center it by height; a change of state calls invalidate(), and
 * paint() draws from the state as it then stands.
 */
#include "platform/views/Controls.h"

#include <algorithm>

#include "base/Numbers.h"
#include "platform/Font.h"
#include "platform/Platform.h"
#include "platform/views/Painting.h"

namespace brakkon {
namespace {

constexpr double kOutlinePerFontSize = 0.2;
constexpr double kCornerPerHeight = 0.3;
constexpr double kSmallestFontShare = 0.6;
// The ink of a button's label stays this far inside the button's edge.
constexpr double kLabelMargin = 2;
constexpr Fill kHighlight = Fill::flat(palette::kWhite, 80);
constexpr Fill kPressedShade = Fill::flat(palette::kOutline, 70);
constexpr Fill kEmptyBox{0xFFFFFF, 0xC9D2EE};
// In parts of the box's side.
constexpr Point kTick[] = {{0.29, 0.52}, {0.44, 0.67}, {0.72, 0.34}};
constexpr double kTickWidth = 0.14;

}  // namespace

Control::Control(std::string label, Size size, int fontSize)
    : View(size), label_(std::move(label)), fontSize_(fontSize) {
    setTouchable(true);
}

// Tries one size after another until the ink fits `room` or the size reaches 0.6 of the wanted
// one. From 20 it goes down to 12 at the lowest, and that is returned even if still too tall.
// Without a given room the first size is taken.
Bitmap Control::paintLabel(double room) const {
    // A label a little too tall for its button is drawn smaller, rather than over the button's outline.
    for (int size = fontSize_;; --size) {
        const TextStyle style{.size = size,
                              .outline = Outline{size * kOutlinePerFontSize, palette::kOutline}};
        const Bitmap label = platform().fonts().get("YGO").render(plainText(label_, palette::kWhite), style);
        // Cut to its ink, since Hangul sits high in its line and would not look centred.
        const Rect ink = label.inkBounds();
        if (ink.height <= room || size <= fontSize_ * kSmallestFontShare)
            return label.cropped(0, toInt32(ink.y), {label.width(), toInt32(ink.height)});
    }
}

PushButton::PushButton(std::string label, Size size, int fontSize, Role role)
    : Control(std::move(label), size, fontSize), role_(role) {}

Bitmap PushButton::paint() {
    Bitmap look(size());
    const Rect area = areaOf(size());
    const double corner = area.height * kCornerPerHeight;
    fillOutlined(look, area, corner, role_ == Role::Main ? palette::kGold : palette::kBlue);
    if (isPressed_) {
        fillShape(look, area, corner, kPressedShade);
    } else {
        // The highlight is inset by a sixth of the height, at most 6, and cut to 0.4 of what
        // remains: for a height of 32 the inset is about 5.3.
        Rect shine = inset(area, std::min(area.height / 6, 6.0));
        shine.height *= 0.4;
        fillShape(look, shine, corner / 2, kHighlight);
    }
    // A button 32 high leaves the label 28. Adding isPressed_ shifts the label by one pixel while
    // pressed.
    const Bitmap label = paintLabel(area.height - 2 * kLabelMargin);
    paintOver(look, label, (look.width() - label.width()) / 2,
              (look.height() - label.height()) / 2 + isPressed_);
    return look;
}

// Also serves onPress(): the pressed look follows the finger, going off outside the button and
// coming back inside.
void PushButton::onDrag(Point to) {
    setPressed(areaOf(size()).contains(to));
}

bool PushButton::onRelease(Point at) {
    setPressed(false);
    return Control::onRelease(at);
}

void PushButton::setPressed(bool isPressed) {
    // Repaints on a change alone, so a drag within the button costs nothing.
    if (std::exchange(isPressed_, isPressed) != isPressed) invalidate();
}

// Whole-number arithmetic: a font size of 18 gives a height of 25.
CheckBox::CheckBox(std::string label, int width, int fontSize)
    : Control(std::move(label), {width, fontSize * 7 / 5}, fontSize) {}

// Sets the state and repaints, without emitting a signal itself.
void CheckBox::setChecked(bool isChecked) {
    isChecked_ = isChecked;
    invalidate();
}

Bitmap CheckBox::paint() {
    Bitmap look(size());
    const double side = look.height();
    fillOutlined(look, {0, 0, side, side}, side * kCornerPerHeight, isChecked_ ? palette::kGold : kEmptyBox);
    if (isChecked_) {
        // The tick is two strokes that share its middle point, in fractions of the side, so it
        // scales with the box.
        strokeLine(look, kTick[0] * side, kTick[1] * side, kTickWidth * side, palette::kOutline);
        strokeLine(look, kTick[1] * side, kTick[2] * side, kTickWidth * side, palette::kOutline);
    }
    const Bitmap label = paintLabel();
    // The box is as wide as it is high, so a height of 28 puts the label at 33, five pixels past
    // it.
    paintOver(look, label, look.height() * 6 / 5, (look.height() - label.height()) / 2);
    return look;
}

bool CheckBox::onRelease(Point at) {
    // A release that the base class does not accept leaves the check as it was.
    if (!Control::onRelease(at)) return false;
    setChecked(!isChecked_);
    return true;
}

}  // namespace brakkon
