// What a phone would supply to the program, and what the command line says in its place.
#pragma once

#include <cstdint>
#include <string>

#include "base/Geometry.h"
#include "platform/Settings.h"
#include "platform/views/PageBound.h"

namespace brakkon {

struct PlatformConfig {
    Settings settings;
    std::string documentsFolder;
    std::string packageFolder;
    Size stageSize{800, 480};
    std::uint64_t seed = 0;
    // No display, no sound and no browser.
    bool isHeadless = false;
    // Those of the renderer that lays out web pages.
    pageBound::Limits pageLimits;
};

}  // namespace brakkon
