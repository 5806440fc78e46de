#include "engine/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Numbers.h"
#include "engine/Diagnostics.h"
#include "engine/FontManader.h"
#include "engine/VexelView.h"

namespace brakkon {
namespace {

std::string withoutMarkup(const TextBlock& block) {
    std::string text;
    for (const TextLine& line : block) {
        if (&line != &block.front()) text += '\n';
        for (const TextRun& run : line.runs) text += run.text;
    }
    return text;
}

}  // namespace

Label::Label(std::string_view text, std::uint32_t color, int size, std::string_view fontName, double scaleX,
             int letterSpacing, int leading)
    : font_(FontManader::getInstance().named(fontName)),
      style_{size, letterSpacing, leading},
      color_(color),
      scaleX_(scaleX),
      block_(plainText(text, color)),
      text_(text) {}

Label::Label(std::string_view text, const LabelStyle& style)
    : Label(text, style.color, style.size, style.fontName, style.scaleX, style.letterSpacing, style.leading) {
    align = style.align;
    valign = style.valign;
    if (style.outline.size > 0) style_.outline = style.outline;
    draw();
}

void Label::draw() {
    isDrawn_ = true;
    fieldSize_.reset();
    texture_.dispose();
}

void Label::setText(std::string_view text) {
    // Counters set their text every frame.
    if (isDrawn_ && !isHtml_ && text == text_) return;
    isHtml_ = false;
    block_ = plainText(text, color_);
    text_ = text;
    draw();
}

void Label::setHtmltext(std::string_view html) {
    isHtml_ = true;
    block_ = htmlText(html, color_);
    text_ = withoutMarkup(block_);
    draw();
}

void Label::setColor(std::uint32_t color) {
    color_ = color;
    for (TextLine& line : block_) {
        for (TextRun& run : line.runs) run.color = color;
    }
    draw();
}

void Label::setOutLine(double size, std::uint32_t color, double outlineAlpha) {
    style_.outline = Outline{size, color, outlineAlpha};
    draw();
}

Size Label::fieldSize() const {
    if (!fieldSize_) fieldSize_ = font_.measure(block_, style_);
    return *fieldSize_;
}

double Label::absoluteX() const {
    const double x = IDisplayObject::absoluteX();
    if (align == Align::Left) return x;
    return x - (align == Align::Right ? width() : width() / 2);
}

double Label::absoluteY() const {
    return IDisplayObject::absoluteY() - (valign == VAlign::Center ? height() / 2 : 0);
}

void Label::rasterise() {
    Bitmap picture = font_.render(block_, style_);
    const Size scaled{std::max(1, toInt32(std::round(picture.width() * scaleX_))), picture.height()};
    texture_.setImage(scaled == picture.size() ? std::move(picture) : picture.scaled(scaled));
}

void Label::render(VexelView& view) {
    if (!visble || !isDrawn_) return;
    Tween::step(tween);
    const MaskCut cut =
        _mask ? _mask->cut(absolutePosition(), {}, fieldSize(), HardwareInfo::start()) : MaskCut{};
    if (!cut.isVisible()) return;
    renderMask(view, cut.fraction, cut.direction);
    view.setUVBuffer();
}

void Label::renderMask(VexelView& view, double percent, Direction direction) {
    if (!visble || !isDrawn_ || text_.empty()) return;
    if (!texture_.tex) rasterise();

    // On whole pixels, or the glyphs would blur.
    const Point corner{std::trunc(absoluteX()), std::trunc(absoluteY())};
    view.setUVBuffer(direction, textureFraction({percent, direction}, fieldSize(), texture_.rect));
    view.draw(texture_, Placement{.position = corner, .alpha = alpha});
    Diagnostics::getInstance().textDrawn.emit(text_, {corner.x, corner.y, width(), height()});
}

void Label::onDispose() {
    isDrawn_ = false;
    texture_.dispose();
    tween.reset();
    IDisplayObject::onDispose();
}

}  // namespace brakkon
