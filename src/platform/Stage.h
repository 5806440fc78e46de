// The screen as a phone would offer it: a fixed size in screen pixels, one finger, a few keys, and the
// platform's own views on top of the game's drawing.
#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"

namespace brakkon {

enum class Key { Back, F11, Other };

class Stage {
public:
    explicit Stage(Size size) : size_(size) {}

    Size size() const { return size_; }
    // Where the finger is, or was last.
    Point pointer() const { return pointer_; }

    // Input, from the window or from a test. A platform view under a press keeps it from the game.
    void press(Point at);
    void move(Point to);
    void release(Point at);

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
};

}  // namespace brakkon
