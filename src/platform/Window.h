// The desktop window that stands for the phone's screen: it holds the GPU context, and turns the mouse and
// the keyboard into the stage's finger and keys.
#pragma once

#include <memory>
#include <string>

#include "base/Geometry.h"
#include "base/Signal.h"

union SDL_Event;

namespace brakkon {

class Letterbox;
class Stage;

class Window {
public:
    // Throws std::runtime_error with one line for the player when there is no display or GPU context.
    Window(Stage& stage, bool isHeadless);
    ~Window();

    void handleEvents();
    // Where the stage lies, in the window's pixels, counted from its bottom left.
    Rect viewport() const;
    void present();

    Signal<> closed;

private:
    void handle(const SDL_Event& event);
    void handleMouseButton(const SDL_Event& event);
    // In the units of the mouse, which on a HiDPI screen are not pixels.
    Letterbox letterbox() const;
    void setActive(bool isActive);

    struct Native;
    std::unique_ptr<Native> native_;
    Stage& stage_;
    bool isHeadless_;
    bool isActive_ = true;
    bool isPressed_ = false;
};

// Hands an address to the desktop's browser.
void openInBrowser(const std::string& url);

}  // namespace brakkon
