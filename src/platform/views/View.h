// Something of the platform's own that lies over the game's drawing, in screen pixels. A plain View is a
// container; with a size and setTouchable() it is an invisible rectangle that takes taps.
//
//     auto cover = make<View>(stage.size());
//     cover->setTouchable(true);
//     cover->clicked.connect(this, &Page::onTouched);
//     stage.addChild(cover);
//
// It stays on the stage until it is removed or disposed, whoever else holds it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "base/Object.h"
#include "base/Signal.h"
#include "platform/Bitmap.h"
#include "platform/Tweener.h"

namespace brakkon {

class Texture;

class View : public Object {
public:
    explicit View(Size size = {});
    ~View() override;

    // In the parent's units.
    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    // Takes the place of a slide that is under way.
    void slideTo(Point target, double seconds, Ease ease);

    // Before scaling.
    Size size() const { return size_; }
    void setSize(Size size);
    // Applies to the children too.
    void setScale(double scale) { scale_ = scale; }
    // Where it lies on the stage.
    Rect bounds() const;

    bool isVisible() const { return isVisible_; }
    void setVisible(bool isVisible) { isVisible_ = isVisible; }
    // In stage pixels. Nothing of the view or its children shows, or is touched, outside it.
    void setClip(std::optional<Rect> clip) { clip_ = clip; }
    const std::optional<Rect>& clip() const { return clip_; }
    // A touch on a view that is not touchable goes to what lies under it.
    void setTouchable(bool isTouchable) { isTouchable_ = isTouchable; }

    // On top of the other children. They are disposed with their parent.
    void addChild(const Ref<View>& child);
    void removeFromParent();
    View* parent() const { return parent_.get(); }
    const StableList<Ref<View>>& children() const { return children_; }

    // What a player would call it: its label, or the text that it shows.
    virtual std::string caption() const { return {}; }

    // A press and a release on this view or, after that child's own signal, on a child.
    Signal<> clicked;

protected:
    // The view's look at its size, asked for when it is next drawn after invalidate().
    virtual Bitmap paint() { return {}; }
    void invalidate() { isPainted_ = false; }

    // In the view's own units. onRelease() says whether the touch counts as a click.
    virtual void onPress(Point /*at*/) {}
    virtual void onDrag(Point /*to*/) {}
    virtual bool onRelease(Point at);
    virtual void onWheel(int /*stepsDown*/) {}
    // Says whether it took the BACK key.
    virtual bool onBack() { return false; }

    void onDispose() override;

private:
    friend class Overlay;

    double stageScale() const;
    Point toLocal(Point onStage) const;

    WeakRef<View> parent_;
    StableList<Ref<View>> children_;
    Point position_;
    Size size_;
    double scale_ = 1;
    std::optional<Rect> clip_;
    Handle slide_;
    std::unique_ptr<Texture> texture_;
    bool isPainted_ = false;
    bool isVisible_ = true;
    bool isTouchable_ = false;
};

}  // namespace brakkon
