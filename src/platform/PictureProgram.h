// The GPU program for a plain picture: all four channels of its texture, times the vertices' alpha.
#pragma once

#include "platform/Gpu.h"

namespace brakkon {

Gpu::Program createPictureProgram(Gpu& gpu);

}  // namespace brakkon
