// The base of every lobby page, list, row and popup: a tree of layers that is shown, hidden, clipped and
// disposed as a whole. Each layer of the tree is an entry of its own in the view's scene list.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/UILayer.h"

namespace brakkon {

class UILayer_Bytolbar : public UILayer {
public:
    // For a page: at the design area's origin and under everything else. It calls createUI() when it is
    // ready.
    void showAsPage();
    // For a popup that belongs to no page: at the design area's origin, over everything, and taking touches.
    void showOnTop();

    // Takes a drawable or another such layer. A layer that is added to a shown one is shown on top at once,
    // beneath the layers that stay on top.
    void addChild(const Ref<DisplayBase>& child) override;
    // Disposes a drawable or a child layer. Null, and a layer that is no child, are left alone.
    void disposeAt(const Ref<DisplayBase>& child);
    UILayer_Bytolbar* getChildFromLayers(UILayer_Bytolbar* layer) const;
    // The root of the tree, to which rows and popups add their message boxes.
    UILayer_Bytolbar& page();

    // A popup's first element: darkens the screen and takes every touch that misses the popup's controls.
    Ref<UIElement> addDimmer();
    // An element with the button sound: addButton({700, 8}, "btn_close", {this, &MailPage::close}).
    Ref<UIElement> addButton(Point position, std::string sprite, Callback<> onTouchEnd);

    // Puts those layers of the tree that are not shown yet on top of the scene list, parents first.
    void _addLayerToScenes();
    // Moves that layer's tree to the top, but only while this layer is not in the scene list.
    void toTheTopLayer(UILayer_Bytolbar& layer);

    // Reaches what the tree holds now, not what is added later. Hidden elements still take touches.
    bool visible() const { return _layerVisible; }
    void setVisible(bool isVisible);

    // Reaches what the tree holds now and what is added later. Labels measure it from the design area.
    void setMask(std::optional<Rect> rect, MaskType type = MaskType::MASK_TYPE_H,
                 WeakRef<IDisplayBase> owner = nullptr);

    // Follows the pointer along "x", "y" or "xy", one design pixel for each screen pixel.
    void startDrag(std::string_view type = "xy");
    virtual void stopDrag() { _isDrag = false; }

    void render() override;

    // False while the page takes no touches yet, or a layer of its tree is locked.
    bool hasWorkingControl() const { return isListening() && !isTreeLocked(); }

    // With the layer that holds it, so that a box's buttons stay over what comes after the box.
    bool staysOnTop() const override;

    std::string name;
    // The pointer's movement in the last frame of a drag.
    Point pDiffMouse;
    // Set it while a request's answer is the only way on, so that a network error cannot be dismissed.
    bool isLocked = false;

protected:
    // Runs after each step of a drag, for a list to keep itself inside its clip.
    virtual void dragArea() {}

    void onDispose() override;

    StableList<Ref<UILayer_Bytolbar>> listLayer;
    std::optional<Rect> _mask;
    bool _isDrag = false;

private:
    void clip(IDisplayObject& element) const;
    void stepDrag();
    bool isTreeLocked() const;

    WeakRef<UILayer_Bytolbar> holder_;
    bool _layerVisible = true;
    MaskType _masktype = MaskType::MASK_TYPE_H;
    WeakRef<IDisplayBase> _maskOwner;
    Point _pOldMouse;
    std::string _szDragType;
};

}  // namespace brakkon
