/*
 * Routes stage presses to the children and draws them. A press is searched from the last child to
 * the first and the element found is kept in a capture slot; moves and the release then go to that
 * slot without another hit test. The slots are weak, so an element that is gone gets nothing more.
 */
#include "engine/UILayer.h"

#include "platform/Platform.h"
#include "platform/Stage.h"

namespace brakkon {

void UILayer::createUI() {
    Stage& stage = platform().stage();
    pressListener_ = stage.pointerDown.connect(this, &UILayer::onPointerDown);
    stage.pointerMove.connect(this, &UILayer::onPointerMove);
    stage.pointerUp.connect(this, &UILayer::onPointerUp);
}

void UILayer::removeEvent() {
    Stage& stage = platform().stage();
    stage.pointerDown.disconnect(this, &UILayer::onPointerDown);
    stage.pointerMove.disconnect(this, &UILayer::onPointerMove);
    stage.pointerUp.disconnect(this, &UILayer::onPointerUp);
}

void UILayer::render() {
    // Stepped before the children are drawn, so this frame already shows the new values.
    Tween::step(tween);
    for (const auto child : list) child->render(sv);
}

void UILayer::addChild(const Ref<DisplayBase>& child) {
    auto* object = dynamic_cast<IDisplayObject*>(child.get());
    // A disposed layer takes no more children, as its onDispose() has already gone through the
    // list.
    if (!object || isDisposed()) return;
    object->parentLayer = this;
    list.append(object);
}

UIElement* UILayer::elementAt(Point point) const {
    for (const auto child : list.reversed()) {
        auto* element = dynamic_cast<UIElement*>(child.get());
        if (element && element->hitTest(point.x, point.y)) return element;
    }
    return nullptr;
}

bool UILayer::isTopLayer() const {
    return sv.pressedLayer() == this;
}

WeakRef<UIElement>& UILayer::captureSlot(const TouchEvent& event) {
    // The remainder keeps the index inside the array: id 13 shares slot 3 with id 3. Events from
    // the pointer listeners carry id 0 and use slot 0.
    return touchButtons[static_cast<std::size_t>(event.touchPointID) % touchButtons.size()];
}

void UILayer::touchBeginHandler(const TouchEvent& event) {
    const Point point = event.viewPoint();
    // Every layer hears every press; the view chose the one it belongs to before the first of them ran.
    UIElement* element = elementAt(point);
    if (!element || (isTopCheck && !isTopLayer())) return;
    captureSlot(event) = element;
    element->press(event);
}

void UILayer::touchMoveHandler(const TouchEvent& event) {
    if (UIElement* element = captureSlot(event).get()) element->drag(event);
}

void UILayer::touchEndHandler(const TouchEvent& event) {
    // The slot is emptied before release() runs, so a capture made by a listener is not wiped
    // afterwards.
    if (UIElement* element = std::exchange(captureSlot(event), nullptr).get()) element->release(event);
}

void UILayer::onDispose() {
    for (const auto child : list) child->dispose();
    list.clear();
    tween.reset();
    IDisplayLayer::onDispose();
}

}  // namespace brakkon
