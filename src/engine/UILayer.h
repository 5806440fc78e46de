// Holds drawables, draws them in order and, once it listens, turns the stage's pointer into touches on its
// UIElement children. A press belongs to the element that was added last among those under it.
#pragma once

#include <array>
#include <utility>

#include "base/StableList.h"
#include "engine/IDisplayLayer.h"
#include "engine/Tween.h"
#include "engine/UIElement.h"
#include "engine/VexelView.h"

namespace brakkon {

class UILayer : public IDisplayLayer {
public:
    explicit UILayer(VexelView& view = *ZoGlobals::sv) : sv(view) {}

    // Starts and stops listening to the pointer.
    virtual void createUI();
    void removeEvent();
    bool isListening() const { return pressListener_.isActive(); }

    void render() override;

    // Takes an IDisplayObject and ignores anything else.
    virtual void addChild(const Ref<DisplayBase>& child);

    // Makes a child, places it and adds it: add<Button>({380, 8}, "btn_close").
    template <class T, class... Args>
    Ref<T> add(Point position, Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        child->moveTo(position);
        addChild(child);
        return child;
    }

    // The same for a caption or an icon that is positioned from a sibling, such as its button.
    template <class T, class... Args>
    Ref<T> addOn(WeakRef<IDisplayBase> anchor, Point position, Args&&... args) {
        Ref<T> child = add<T>(position, std::forward<Args>(args)...);
        child->parentLayer = std::move(anchor);
        return child;
    }

    // The child that a press at this point of the view would belong to.
    virtual UIElement* elementAt(Point point) const;

    StableList<Ref<IDisplayObject>> list;
    Ref<Tween> tween;

protected:
    static constexpr int MULTI_TOUCH = 10;

    virtual void touchBeginHandler(const TouchEvent& event);
    virtual void touchMoveHandler(const TouchEvent& event);
    virtual void touchEndHandler(const TouchEvent& event);

    // Whether this layer was the topmost with an element under the press when it arrived.
    bool isTopLayer() const;
    WeakRef<UIElement>& captureSlot(const TouchEvent& event);

    // Disposes the children.
    void onDispose() override;

    VexelView& sv;
    // Off for a layer that takes touches whatever lies above it.
    bool isTopCheck = true;
    std::array<WeakRef<UIElement>, MULTI_TOUCH> touchButtons;

private:
    void onPointerDown(Point at) { touchBeginHandler({at.x, at.y}); }
    void onPointerMove(Point at) { touchMoveHandler({at.x, at.y}); }
    void onPointerUp(Point at) { touchEndHandler({at.x, at.y}); }

    Handle pressListener_;
};

}  // namespace brakkon
