// One picture of many assets, for judging art by eye: every label with its frames, events, size and origin.
#pragma once

#include <string>
#include <vector>

#include "pack/Sources.h"

namespace brakkon::pack {

struct SheetOptions {
    std::vector<std::string> prefixes;  // Of the paths to show; all paths when empty.
    std::vector<std::string> labels;    // When given, only the first frame of these labels is shown.
    double zoom = 1;
};

// The sheet as PNG data.
std::string drawContactSheet(const Assets& assets, const SheetOptions& options);

}  // namespace brakkon::pack
