/*
 * Opens an SDL window with an OpenGL ES 2 context and turns what happens in it into calls on the
 * stage. handleEvents() drains SDL's queue into handle(), which maps mouse positions through a
 * letterbox computed afresh from the current window size. isPressed_ ties motion and release to a
 * press that began inside the stage's area, and isActive_ reduces window events to one signal per
 * change. A frame is placed with viewport() and ended with present().
 */
#include "platform/Window.h"

#include <stdexcept>

#include <SDL.h>
#include <SDL_opengles2.h>

#include "platform/LeakCheck.h"
#include "platform/Letterbox.h"
#include "platform/Owned.h"
#include "platform/Stage.h"
#include "platform/views/Overlay.h"

namespace brakkon {
namespace {

constexpr const char* kTitle = "Brakkon";

// SDL keeps the latest error message, so this must be called before another SDL call can replace
// it.
std::runtime_error failure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

class Video {
public:
    explicit Video(bool isHeadless) {
        // A test runner must be able to stop a headless program with a signal.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isHeadless ? "1" : "0");
        // The click that gives the window focus also counts as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (isHeadless) {
            // The override priority beats a driver named in the environment, which the plain
            // SDL_SetHint below does not.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        } else {
            // Left to itself, SDL would fall back on a window that nobody can see. The environment still
            // wins.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        }
        const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // The driver was chosen during the init above, so the hint can be dropped whether that
        // worked or not.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // A constructor that throws gets no destructor call, so a failed init is not matched by a
        // quit.
        if (!hasStarted) throw failure("cannot open the display (is DISPLAY set?)");
    }
    // A copy would quit the subsystem twice. Native is still built from a temporary Video, because
    // that is constructed in place.
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Key keyOf(SDL_Keycode code) {
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return Key::Back;
    return code == SDLK_F11 ? Key::F11 : Key::Other;
}

}  // namespace

struct Window::Native {
    Size measure(void (*query)(SDL_Window*, int*, int*)) const {
        Size size;
        query(window.get(), &size.width, &size.height);
        return size;
    }

    // Members are destroyed from the last to the first: the context, then its window, then the
    // video subsystem. Another order here would destroy the window after SDL's video had shut
    // down.
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
};

Window::Window(Stage& stage, bool isHeadless)
    : native_(new Native{Video(isHeadless)}), stage_(stage), isHeadless_(isHeadless) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    native_->window.reset(SDL_CreateWindow(
        kTitle, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, stage.size().width, stage.size().height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window the context stays null, so the one check below covers both failures and
    // SDL's message is still that of the call that failed.
    if (native_->window) native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
    if (!native_->context) throw failure("cannot get a window with an OpenGL ES 2 context");
    keepDriversLoaded();

    // The loop sets the pace; waiting for the monitor as well would hold up the sockets.
    SDL_GL_SetSwapInterval(0);
    SDL_DisableScreenSaver();
    // Nothing is typed in this game, and an input method would swallow Escape.
    SDL_StopTextInput();
}

Window::~Window() = default;

void Window::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return closed.emit();
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return handleMouseButton(event);
        case SDL_MOUSEMOTION:
            // A finger that is not down is nowhere.
            if (!isPressed_) return;
            return stage_.move(letterbox().toStage({1.0 * event.motion.x, 1.0 * event.motion.y}));
        case SDL_MOUSEWHEEL:
            // SDL counts a turn away from the user as positive; the overlay gets the opposite
            // sign, so one such notch arrives as -1.
            return stage_.overlay().turnWheel(
                letterbox().toStage({1.0 * event.wheel.mouseX, 1.0 * event.wheel.mouseY}), -event.wheel.y);
        case SDL_KEYDOWN:
            // A key that is held down presses once, however often the system repeats it.
            if (!event.key.repeat) stage_.pressKey(keyOf(event.key.keysym.sym));
            return;
        case SDL_KEYUP:
            return stage_.keyUp.emit(keyOf(event.key.keysym.sym));
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setActive(false);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                setActive(true);
            }
            return;
    }
}

// A press on the bars beside the stage is ignored. A release counts wherever it happens, provided
// its press was taken, so a drag that ends on the bars still ends for the stage.
void Window::handleMouseButton(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Letterbox box = letterbox();
    const Point at{1.0 * event.button.x, 1.0 * event.button.y};
    if (event.type == SDL_MOUSEBUTTONUP) {
        if (std::exchange(isPressed_, false)) stage_.release(box.toStage(at));
    } else if (box.area().contains(at)) {
        isPressed_ = true;
        stage_.press(box.toStage(at));
    }
}

Letterbox Window::letterbox() const {
    return {stage_.size(), native_->measure(SDL_GetWindowSize)};
}

void Window::setActive(bool isActive) {
    // The exchange yields the old state, so being restored and then maximized activates the stage
    // once, and a window that was never minimized emits nothing.
    if (std::exchange(isActive_, isActive) != isActive)
        (isActive ? stage_.activate : stage_.deactivate).emit();
}

Rect Window::viewport() const {
    const Size pixels = native_->measure(SDL_GL_GetDrawableSize);
    Rect area = Letterbox(stage_.size(), pixels).area();
    // The letterbox counts from the top, OpenGL from the bottom: an area from 0 to 900 in a
    // drawable 1000 pixels high gets y = 100.
    area.y = pixels.height - area.bottom();
    return area;
}

void Window::present() {
    // Unswapped, a headless frame stays there to be read. It is waited for: with nothing to pace them, frames
    // would queue up in the driver by the hundred megabytes.
    if (isHeadless_) return glFinish();
    SDL_GL_SwapWindow(native_->window.get());
}

void openInBrowser(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

}  // namespace brakkon
