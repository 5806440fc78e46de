/*
 * Keeps the tree of views and works out where each lies on the stage. Positions and scales are
 * stored relative to the parent, and bounds() and toLocal() climb the parents at each call, so
 * moving a parent needs no update of its children.
 */
#include "platform/views/View.h"

#include "platform/Platform.h"
#include "platform/Texture.h"
#include "platform/views/Painting.h"

namespace brakkon {

View::View(Size size) : size_(size) {}

View::~View() = default;

void View::slideTo(Point target, double seconds, Ease ease) {
    slide_.cancel();
    slide_ = platform().tweener().to(
        this,
        {.values = {{&position_.x, target.x}, {&position_.y, target.y}}, .seconds = seconds, .ease = ease});
}

void View::setSize(Size size) {
    size_ = size;
    invalidate();
}

double View::stageScale() const {
    return parent_ ? parent_->stageScale() * scale_ : scale_;
}

// The position is scaled by the parents only, the size by the view's own scale too: at (10, 20) in
// a parent at (100, 50) with scale 2, the corner is (120, 90).
Rect View::bounds() const {
    Point corner = position_;
    if (parent_) {
        const Rect outer = parent_->bounds();
        corner = Point{outer.x, outer.y} + position_ * parent_->stageScale();
    }
    return {corner.x, corner.y, size_.width * stageScale(), size_.height * stageScale()};
}

Point View::toLocal(Point onStage) const {
    const Rect area = bounds();
    return (onStage - Point{area.x, area.y}) * (1 / stageScale());
}

void View::addChild(const Ref<View>& child) {
    if (isDisposed() || child->isDisposed()) return;
    // A view is in one list at a time; adding it again to the same parent moves it to the top.
    child->removeFromParent();
    child->parent_ = this;
    children_.append(child);
}

void View::removeFromParent() {
    if (View* parent = std::exchange(parent_, nullptr).get()) parent->children_.remove(this);
}

bool View::onRelease(Point at) {
    return areaOf(size_).contains(at);
}

void View::onDispose() {
    removeFromParent();
    // A disposed child takes itself out of children_ during this loop, and the copied Ref keeps it
    // alive meanwhile.
    for (const auto child : children_) child->dispose();
    children_.clear();
    texture_.reset();
    Object::onDispose();
}

}  // namespace brakkon
