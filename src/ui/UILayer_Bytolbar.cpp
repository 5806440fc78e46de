/*
 * Keeps a tree of layers in step with the view's flat scene list. addChild() sends drawables to
 * the base's list and layers to listLayer, with holder_ as the link back up. Showing, hiding,
 * masking and disposal walk down listLayer, while page() and staysOnTop() climb holder_. A popup
 * layer's createUI() runs when _addLayerToScenes() first enters it in the scene list, so a child
 * added to a hidden parent is not built until the parent is shown.
 */
#include "ui/UILayer_Bytolbar.h"

#include <algorithm>

#include "engine/Label.h"
#include "engine/SpriteManager.h"
#include "engine/URLs.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Stage.h"

namespace brakkon {
namespace {

constexpr const char* kDimmerFile = "/ui/common/dimm.spr";

}  // namespace

void UILayer_Bytolbar::showAsPage() {
    moveTo(HardwareInfo::start());
    sv.addRenderScene(this);
}

void UILayer_Bytolbar::showOnTop() {
    moveTo(HardwareInfo::start());
    _addLayerToScenes();
}

void UILayer_Bytolbar::addChild(const Ref<DisplayBase>& child) {
    if (!child || child->isDisposed()) return;
    // A disposed layer will not be disposed again, so a child taken now would never be cleaned up
    // with it.
    if (isDisposed()) return child->dispose();

    if (auto* layer = dynamic_cast<UILayer_Bytolbar*>(child.get())) {
        layer->parentLayer = this;
        layer->holder_ = this;
        listLayer.append(layer);
        // Called on this layer, which is already listed, so the call passes over it and enters
        // only those below it that are missing.
        if (sv.hasScene(this)) _addLayerToScenes();
        // A layer added after setMask() gets the same clip as its older siblings.
        if (_mask) layer->setMask(_mask, _masktype, _maskOwner);
    } else if (auto* element = dynamic_cast<IDisplayObject*>(child.get())) {
        UILayer::addChild(child);
        clip(*element);
    }
}

void UILayer_Bytolbar::disposeAt(const Ref<DisplayBase>& child) {
    if (auto* element = dynamic_cast<IDisplayObject*>(child.get())) {
        // The removal is repeated until it finds nothing, so an element that was added twice
        // leaves no entry behind.
        element->dispose();
        while (list.remove(element)) continue;
    } else if (auto* layer = getChildFromLayers(dynamic_cast<UILayer_Bytolbar*>(child.get()))) {
        layer->dispose();
    }
}

UILayer_Bytolbar* UILayer_Bytolbar::getChildFromLayers(UILayer_Bytolbar* layer) const {
    return listLayer.contains(layer) ? layer : nullptr;
}

UILayer_Bytolbar& UILayer_Bytolbar::page() {
    return holder_ ? holder_->page() : *this;
}

Ref<UIElement> UILayer_Bytolbar::addDimmer() {
    // Before the first download the file is not there, and a failed load would hold its key for good.
    if (files::size(URLs::SDCARD() + kDimmerFile)) SpriteManager::getInstance().direct(kDimmerFile);
    auto dimmer = add<UIElement>({}, "dimm");
    dimmer->hasOverLabel = false;
    return dimmer;
}

Ref<UIElement> UILayer_Bytolbar::addButton(Point position, std::string sprite, Callback<> onTouchEnd) {
    auto button = add<UIElement>(position, std::move(sprite));
    button->isStop = true;
    button->soundType = SoundType::Button;
    button->touchEnd.connect(&onTouchEnd.owner(), onTouchEnd);
    return button;
}

void UILayer_Bytolbar::_addLayerToScenes() {
    if (isDisposed()) return;
    if (!sv.hasScene(this)) {
        // Entered before createUI() runs, so that layers which createUI() adds are shown at once
        // by addChild(), above this one.
        sv.addPopUP(this);
        createUI();
    }
    for (const auto layer : listLayer) layer->_addLayerToScenes();
}

void UILayer_Bytolbar::toTheTopLayer(UILayer_Bytolbar& layer) {
    // The test is on this layer, not on the one being moved, and stays the same through the
    // recursion. Each parent is entered again before its children, which keeps the children above
    // it.
    if (!sv.hasScene(this)) {
        sv.removePopUP(&layer);
        sv.addPopUP(&layer);
    }
    for (const auto child : layer.listLayer) toTheTopLayer(*child);
}

bool UILayer_Bytolbar::staysOnTop() const {
    return isKeptOnTop || (holder_ && holder_->staysOnTop());
}

void UILayer_Bytolbar::setVisible(bool isVisible) {
    _layerVisible = isVisible;
    for (const auto element : list) element->visble = isVisible;
    for (const auto layer : listLayer) layer->setVisible(isVisible);
}

void UILayer_Bytolbar::setMask(std::optional<Rect> rect, MaskType type, WeakRef<IDisplayBase> owner) {
    _mask = rect;
    _masktype = type;
    _maskOwner = std::move(owner);
    if (!_mask) return;
    for (const auto layer : listLayer) layer->setMask(_mask, _masktype, _maskOwner);
    for (const auto element : list) clip(*element);
}

void UILayer_Bytolbar::clip(IDisplayObject& element) const {
    if (_mask) element.setMask(*_mask, _masktype, dynamic_cast<Label*>(&element) ? nullptr : _maskOwner);
}

void UILayer_Bytolbar::startDrag(std::string_view type) {
    _isDrag = true;
    _szDragType = type;
    // Starting from the present pointer keeps the first step from jumping by the pointer's whole
    // position.
    _pOldMouse = platform().stage().pointer();
    pDiffMouse = {};
}

void UILayer_Bytolbar::render() {
    UILayer::render();
    if (_isDrag) stepDrag();
}

void UILayer_Bytolbar::stepDrag() {
    const Point pointer = platform().stage().pointer();
    // If the pointer goes from x 100 to 130, the difference is 30, and 130 becomes the start for
    // the next frame.
    pDiffMouse = pointer - std::exchange(_pOldMouse, pointer);
    if (_szDragType == "xy" || _szDragType == "x") setX(x() + pDiffMouse.x);
    if (_szDragType == "xy" || _szDragType == "y") setY(y() + pDiffMouse.y);
    // Comes after the move, so that an override can correct the new position before the frame
    // ends.
    dragArea();
}

bool UILayer_Bytolbar::isTreeLocked() const {
    return isLocked || std::ranges::any_of(listLayer.items(), &UILayer_Bytolbar::isTreeLocked);
}

void UILayer_Bytolbar::onDispose() {
    if (holder_) holder_->listLayer.remove(this);
    UILayer::onDispose();
    // Layers go in the reverse of the order in which they were added, so a later popup goes before
    // an earlier one.
    for (const auto layer : listLayer.reversed()) layer->dispose();
    listLayer.clear();
    name.clear();
    _isDrag = false;
}

}  // namespace brakkon
