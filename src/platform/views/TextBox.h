// Lines of text that scroll a whole line at a time. Nothing wraps: a long line is cut at the right edge.
// Touches pass through it, unless it is made touchable; then dragging scrolls it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Font.h"
#include "platform/views/View.h"

namespace brakkon {

class TextBox : public View {
public:
    TextBox(Size size, std::string_view fontName, TextStyle style);

    void setText(std::string_view text, std::uint32_t color);
    // Each line is aligned within the box.
    void setLines(TextBlock lines);
    const TextBlock& lines() const { return lines_; }
    int lineHeight() const;

    // The first line in view, from 0 to the last at which the box is still full.
    int scroll() const { return scroll_; }
    int maxScroll() const;
    void setScroll(int line);

    std::string caption() const override;

protected:
    Bitmap paint() override;
    void onPress(Point at) override;
    void onDrag(Point to) override;
    void onWheel(int stepsDown) override;

private:
    int linesInView() const;

    const Font& font_;
    TextStyle style_;
    TextBlock lines_;
    int scroll_ = 0;
    // Where the first line would lie if the finger's line stayed under it.
    double grip_ = 0;
};

}  // namespace brakkon
