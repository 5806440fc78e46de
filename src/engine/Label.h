// A line or block of text, drawn as one quad. However often it changes between two frames, it is
// rasterised once, and only when it is about to be seen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/IDisplayObject.h"
#include "engine/TextureElement.h"
#include "engine/Tween.h"
#include "platform/Font.h"

namespace brakkon {

enum class VAlign { Top, Center };

// Meant for named constants: constexpr LabelStyle kCaption{.color = 0xFFFFFF, .size = 24, .outline = {4}};
struct LabelStyle {
    // 0xRRGGBB; higher bits are ignored.
    std::uint32_t color = 0;
    int size = 20;
    std::string_view fontName = "RIX";
    double scaleX = 1;
    int letterSpacing = 0;
    int leading = 0;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    // None while its size is 0.
    Outline outline;
};

class Label : public IDisplayObject {
public:
    // Shows nothing until draw() or one of the setters is called.
    explicit Label(std::string_view text, std::uint32_t color = 0, int size = 20,
                   std::string_view fontName = "RIX", double scaleX = 1, int letterSpacing = 0,
                   int leading = 0);
    // Is drawn from the start.
    Label(std::string_view text, const LabelStyle& style);

    void draw();
    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    // Takes paragraph alignment, colour spans and line breaks from the markup.
    void setHtmltext(std::string_view html);
    void setColor(std::uint32_t color);
    void setOutLine(double size, std::uint32_t color, double outlineAlpha = 1);

    double width() const { return fieldSize().width * scaleX_; }
    double height() const { return fieldSize().height; }
    // Of the top left corner, wherever the alignment puts it.
    double absoluteX() const override;
    double absoluteY() const override;

    void render(VexelView& view) override;
    // Draws a part of the text. The caller then restores the view with setUVBuffer().
    void renderMask(VexelView& view, double percent = 1, Direction direction = Direction::NONE);

    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    Ref<Tween> tween;

protected:
    void onDispose() override;

private:
    Size fieldSize() const;
    void rasterise();

    const Font& font_;
    TextStyle style_;
    std::uint32_t color_;
    double scaleX_;
    TextBlock block_;
    std::string text_;
    bool isHtml_ = false;
    bool isDrawn_ = false;
    mutable std::optional<Size> fieldSize_;
    TextureElement texture_;
};

}  // namespace brakkon
