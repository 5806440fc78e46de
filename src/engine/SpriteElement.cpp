#include "engine/SpriteElement.h"

#include <algorithm>
#include <cmath>

#include "engine/Diagnostics.h"
#include "engine/MovieList.h"
#include "engine/SpriteManager.h"
#include "engine/VexelView.h"

namespace brakkon {
namespace {

double SpriteElement::*numberNamed(std::string_view name) {
    if (name == "scaleX") return &SpriteElement::scaleX;
    if (name == "scaleY") return &SpriteElement::scaleY;
    return name == "rotation" ? &SpriteElement::rotation : nullptr;
}

Point offsetOf(const MovieElement& frame) {
    return {static_cast<double>(frame._x), static_cast<double>(frame._y)};
}

// The picture's box, without its rotation.
Rect boundsOf(const Placement& placement, Size picture) {
    const Point corner = placement.position + placement.offset;
    const Point extent{picture.width * placement.scaleX, picture.height * placement.scaleY};
    return {corner.x + std::min(extent.x, 0.0), corner.y + std::min(extent.y, 0.0), std::abs(extent.x),
            std::abs(extent.y)};
}

}  // namespace

SpriteElement::SpriteElement(std::string spriteKey, std::string firstLabel)
    : type(std::move(spriteKey)), label(std::move(firstLabel)) {}

const MovieElement* SpriteElement::step() {
    if (!visble) return nullptr;
    const bool wasDisposed = isDisposed();
    const MovieElement* frame = SpriteManager::getInstance().getMovieElement(*this);
    // A frame event that disposed the element has also taken its position away.
    return isDisposed() == wasDisposed ? frame : nullptr;
}

void SpriteElement::render(VexelView& view) {
    const MovieElement* frame = step();
    if (!frame) return;
    Tween::step(tween);
    if (!_mask) {
        drawFrame(view, *frame, false);
        return;
    }
    maskCut_ = _mask->cut(absolutePosition(), offsetOf(*frame), frame->te->size(), {});
    if (!maskCut_.isVisible()) return;
    renderMask(view, maskCut_.fraction, maskCut_.direction);
    view.setUVBuffer();
}

void SpriteElement::renderMask(VexelView& view, double percent, Direction direction) {
    const MovieElement* frame = step();
    if (!frame) return;
    const double fraction = textureFraction({percent, direction}, frame->te->size(), frame->te->rect);
    view.setUVBuffer(direction, cutToThreeDecimals(fraction));
    drawFrame(view, *frame, isPartice);
}

void SpriteElement::renderAll(VexelView& view) {
    for (const std::string& name : SpriteManager::getInstance().getLabels(*this)) {
        label = name;
        if (const MovieElement* frame = step()) drawFrame(view, *frame, false);
    }
}

void SpriteElement::drawFrame(VexelView& view, const MovieElement& frame, bool isBound) const {
    const TextureElement& picture = *frame.te;
    const Point offset = offsetOf(frame);
    const double sx = frame._isFlipX == _isFlipX ? scaleX : -scaleX;
    const double sy = frame._isFlipY == _isFlipY ? scaleY : -scaleY;
    const Placement placement{.position = absolutePosition(),
                              .offset = {(frame._isFlipX ? -(offset.x + picture.width) : offset.x) * sx,
                                         (frame._isFlipY ? -(offset.y + picture.height) : offset.y) * sy},
                              .scaleX = sx,
                              .scaleY = sy,
                              .rotation = rotation,
                              .alpha = alpha};
    view.draw(picture, placement, isBound);
    Diagnostics::getInstance().spriteDrawn.emit(type, label, boundsOf(placement, picture.size()));
}

void SpriteElement::setLabel(const std::string& newLabel) {
    if (label == newLabel) return;
    label = newLabel;
    frameCount = 0;
    delayCount = 0;
}

void SpriteElement::sendFrameEvent(const std::string& event) {
    if (const auto found = frameEvents_.find(event); found != frameEvents_.end()) found->second.emit();
}

double SpriteElement::property(std::string_view name) const {
    const auto number = numberNamed(name);
    return number ? this->*number : IDisplayObject::property(name);
}

void SpriteElement::setProperty(std::string_view name, const PropertyValue& value) {
    if (const auto number = numberNamed(name)) this->*number = toNumber(value);
    if (const auto* text = std::get_if<std::string>(&value); text && name == "label") label = *text;
    IDisplayObject::setProperty(name, value);
}

void SpriteElement::disposeResource() {
    SpriteManager::getInstance().disposeResource(*this);
}

void SpriteElement::onDispose() {
    tween.reset();
    maskCut_ = {};
    IDisplayObject::onDispose();
}

UISpriteElement::UISpriteElement(std::string spriteKey, std::string firstLabel)
    : SpriteElement(std::move(spriteKey), std::move(firstLabel)) {
    moveTo({});
}

void UISpriteElement::setX(double x) {
    SpriteElement::setX(x + HardwareInfo::START_X);
}

void UISpriteElement::setY(double y) {
    SpriteElement::setY(y + HardwareInfo::START_Y);
}

}  // namespace brakkon
