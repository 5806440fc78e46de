/*
 * Opens an offscreen window, clears it once and closes it; the GL attributes come before the
 * window because SDL reads them when it creates one.
 */
#include "BareWindow.h"

#include <stdexcept>

#include <SDL.h>
#include <SDL_opengles2.h>

#include "platform/Owned.h"

namespace brakkon::bench {

void showBareWindow() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    {
        // The block closes the context first, then the window, and both before the video subsystem
        // quits.
        const Owned<SDL_Window, SDL_DestroyWindow> window(
            SDL_CreateWindow("", 0, 0, 800, 480, SDL_WINDOW_OPENGL));
        const Owned<void, SDL_GL_DeleteContext> context(SDL_GL_CreateContext(window.get()));
        if (!context) throw std::runtime_error(SDL_GetError());
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
        SDL_GL_SwapWindow(window.get());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace brakkon::bench
