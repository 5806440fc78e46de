// The least that a program with a GL window can do: it shows one black frame and ends. Start-up time and
// memory are measured against it.

#include <cstdlib>

#include <SDL.h>
#include <SDL_opengles2.h>

#include "End.h"

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 800, 480, SDL_WINDOW_OPENGL);
    if (!SDL_GL_CreateContext(window)) return EXIT_FAILURE;
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    endWithPeakMemory();
}
