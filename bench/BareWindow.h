// The least that a program with a GL window can do: what start-up time and memory are measured against.
#pragma once

namespace brakkon::bench {

// Starts SDL, opens a window with an OpenGL ES 2 context, shows one black frame and closes it all again.
void showBareWindow();

}  // namespace brakkon::bench
