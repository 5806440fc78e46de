/*
 * Scrolls and paints text by whole lines. Dragging, the wheel and new lines all go through
 * setScroll(), which keeps scroll_ between 0 and maxScroll(), and paint() renders only the lines
 * in view from there.
 */
#include "platform/views/TextBox.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "platform/Platform.h"
#include "platform/views/Painting.h"

namespace brakkon {

TextBox::TextBox(Size size, std::string_view fontName, TextStyle style)
    : View(size), font_(platform().fonts().get(fontName)), style_(style) {}

void TextBox::setText(std::string_view text, std::uint32_t color) {
    setLines(plainText(text, color));
}

void TextBox::setLines(TextBlock lines) {
    lines_ = std::move(lines);
    // The old scroll may lie past the end of the new lines, so it is clamped again. setScroll()
    // invalidates only on a change, hence the call after it.
    setScroll(scroll_);
    invalidate();
}

int TextBox::lineHeight() const {
    // At least 1, since linesInView() and onDrag() divide by it.
    return std::max(font_.lineHeight(style_.size) + style_.leading, 1);
}

int TextBox::linesInView() const {
    // With a height of 100, an empty measure of 24 and a line height of 30, this is 76 / 30 + 1 =
    // 3. It is never less than 1.
    return std::max((size().height - font_.measure({}, style_).height) / lineHeight(), 0) + 1;
}

int TextBox::maxScroll() const {
    return std::max(static_cast<int>(lines_.size()) - linesInView(), 0);
}

void TextBox::setScroll(int line) {
    line = std::clamp(line, 0, maxScroll());
    if (std::exchange(scroll_, line) != line) invalidate();
}

std::string TextBox::caption() const {
    std::string text;
    for (const TextLine& line : lines_) {
        if (&line != &lines_.front()) text += '\n';
        for (const TextRun& run : line.runs) text += run.text;
    }
    return text;
}

Bitmap TextBox::paint() {
    Bitmap look(size());
    const int count = std::min(linesInView(), static_cast<int>(lines_.size()) - scroll_);
    for (int row = 0; row < count; ++row) {
        const TextLine& line = lines_[static_cast<std::size_t>(scroll_ + row)];
        const Bitmap picture = font_.render({line}, style_);
        paintOver(look, picture, indent(line.align, look.width() - picture.width()), row * lineHeight());
    }
    paintScrollBar(look, scroll_, linesInView(), static_cast<double>(lines_.size()));
    return look;
}

void TextBox::onPress(Point at) {
    grip_ = at.y + scroll_ * lineHeight();
}

void TextBox::onDrag(Point to) {
    setScroll(toInt32(std::round((grip_ - to.y) / lineHeight())));
}

void TextBox::onWheel(int stepsDown) {
    setScroll(scroll_ + stepsDown);
}

}  // namespace brakkon
