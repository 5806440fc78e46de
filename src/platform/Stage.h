// The screen as a phone would offer it: a fixed size in screen pixels, one finger, a few keys, and the
// platform's own views on top of the game's drawing.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "base/Geometry.h"
#include "base/Object.h"
#include "base/Signal.h"

namespace brakkon {

class Overlay;
class View;

enum class Key { Back, F11, Other };

class Stage {
public:
    explicit Stage(Size size);
    ~Stage();

    Size size() const { return size_; }
    // Where the finger is, or was last.
    Point pointer() const { return pointer_; }

    // Input, from the window or from a test. A platform view under a press keeps it from the game.
    void press(Point at);
    void move(Point to);
    void release(Point at);
    // An open dialog keeps BACK from the game.
    void pressKey(Key key);

    // On top of the other views, but under the system's: its dialogs and the log.
    void addChild(const Ref<View>& view);
    void addSystemView(const Ref<View>& view);
    Overlay& overlay() { return *overlay_; }

    // The topmost visible view that matches, has that caption or is of that class; null when there is none.
    View* findView(const std::function<bool(View&)>& matches) const;
    View* findView(std::string_view caption) const;
    template <class T>
    T* findView() const {
        return static_cast<T*>(findView([](View& view) { return dynamic_cast<T*>(&view) != nullptr; }));
    }

    // The game draws its frame.
    Signal<> enterFrame;

    Signal<Point> pointerDown;
    Signal<Point> pointerMove;
    Signal<Point> pointerUp;
    Signal<Key> keyDown;
    Signal<Key> keyUp;

    Signal<> activate;
    Signal<> deactivate;
    Signal<> networkChange;

private:
    Size size_;
    Point pointer_;
    std::unique_ptr<Overlay> overlay_;
};

}  // namespace brakkon
