/*
 * Passes pointer and key input to the overlay first and emits a game signal only when the overlay
 * returns false. Each pointer method stores the position before either side is told, so pointer()
 * is already current inside a listener.
 */
#include "platform/Stage.h"

#include "platform/views/Overlay.h"

namespace brakkon {

Stage::Stage(Size size) : size_(size), overlay_(std::make_unique<Overlay>()) {}

Stage::~Stage() = default;

void Stage::press(Point at) {
    pointer_ = at;
    if (!overlay_->press(at)) pointerDown.emit(at);
}

void Stage::move(Point to) {
    pointer_ = to;
    if (!overlay_->move(to)) pointerMove.emit(to);
}

void Stage::release(Point at) {
    pointer_ = at;
    if (!overlay_->release(at)) pointerUp.emit(at);
}

void Stage::pressKey(Key key) {
    // The test runs left to right, so the overlay's back() is called for BACK alone.
    if (key != Key::Back || !overlay_->back()) keyDown.emit(key);
}

void Stage::addChild(const Ref<View>& view) {
    overlay_->content().addChild(view);
}

void Stage::addSystemView(const Ref<View>& view) {
    overlay_->system().addChild(view);
}

View* Stage::findView(const std::function<bool(View&)>& matches) const {
    return overlay_->find(matches);
}

View* Stage::findView(std::string_view caption) const {
    return findView([caption](const View& view) { return view.caption() == caption; });
}

}  // namespace brakkon
