/*
 * Feeds hand-built SDL events to the running platform and checks what the stage and the loop make
 * of them. Stage signals append to one trace string, so a single comparison covers which events
 * arrived, their order and their coordinates. The trace is not cleared between sends, so a later
 * expectation includes earlier output.
 */
#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/Object.h"
#include "platform/Loop.h"
#include "platform/Stage.h"
#include "platform/views/SystemDialog.h"
#include "support/Harness.h"

namespace brakkon::test {
namespace {

struct Desktop : testing::Test, Harness {
    Desktop() {
        note(stage.pointerDown, "down");
        note(stage.pointerMove, "move");
        note(stage.pointerUp, "up");
    }

    void note(Signal<Point>& signal, const char* name) {
        signal.connect(&owner,
                       [this, name](Point at) { trace += fmt::format("{} {},{}; ", name, at.x, at.y); });
    }

    void send(std::initializer_list<SDL_Event> events) {
        // Iterates by copy because the list's elements are const and SDL_PushEvent takes a
        // non-const pointer.
        for (SDL_Event event : events) SDL_PushEvent(&event);
        step();
    }

    static SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        return {.button = {.type = type, .button = which, .x = x, .y = y}};
    }
    static SDL_Event motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
    static SDL_Event window(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    Stage& stage = platform().stage();
    Owner owner;
    std::string trace;
};

TEST_F(Desktop, TheMouseIsTheFingerOnALetterboxedStage) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 600, 240);
    // None of these may reach the stage: a move with no button held, a press in the left bar, the
    // release of that ignored press, and a right-button press.
    send({motion(300, 100), button(SDL_MOUSEBUTTONDOWN, 50, 100), button(SDL_MOUSEBUTTONUP, 300, 100),
          button(SDL_MOUSEBUTTONDOWN, 300, 100, SDL_BUTTON_RIGHT)});
    EXPECT_EQ(trace, "");
    // The picture is 400 wide at half scale, leaving 100-pixel bars, so x 300 becomes (300 - 100)
    // * 2 = 400. The release would map to 980,-10 and is clamped to 799,0, so a drag ending
    // outside still gets its up.
    send({button(SDL_MOUSEBUTTONDOWN, 300, 120), motion(110, 10), button(SDL_MOUSEBUTTONUP, 590, -5)});
    EXPECT_EQ(trace, "down 400,240; move 20,20; up 799,0; ");
    EXPECT_EQ(screen().size(), (Size{400, 240}));
}

TEST_F(Desktop, EscapeMinimisingAndClosingReachTheGame) {
    stage.keyDown.connect(&owner, [&](Key key) { trace += key == Key::Back ? "back " : "key "; });
    stage.deactivate.connect(&owner, [&] { trace += "away "; });
    stage.activate.connect(&owner, [&] { trace += "here "; });
    const SDL_Event escape{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
    SDL_Event held = escape;
    held.key.repeat = 1;
    // The key repeat and the first restore, which follows no minimise, must add nothing to the
    // trace.
    send({escape, held, window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_MINIMIZED),
          window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_EQ(trace, "back away here ");
    EXPECT_FALSE(platform().loop().exitCode());
    send({{.type = SDL_QUIT}});
    // The exit code is empty while running, so a 0 here differs from the unset state checked
    // above.
    EXPECT_EQ(platform().loop().exitCode(), 0);
}

TEST(Platforms, FollowOneAnotherAndLeaveNothingBehind) {
    // The second pass starts after the first harness is destroyed, so it would expose state that
    // survives teardown.
    for (int run = 0; run < 2; ++run) {
        Harness harness;
        SystemDialog::show("제목", "내용", {"확인"});
        EXPECT_NE(harness.screen().pixel(400, 240), 0xFF000000);
    }
    EXPECT_EQ(Object::liveCount(), 0u);
}

}  // namespace
}  // namespace brakkon::test
