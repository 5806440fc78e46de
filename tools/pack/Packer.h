// Brings the packaged files and the downloadable set up to date with their sources, making only what has
// changed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/Sources.h"

namespace brakkon::pack {

// Fills "assets" and "resources" in `output` and returns the files that had to be made, relative to it.
// Outputs made under another `toolVersion` count as out of date.
std::vector<std::string> packAssets(const Sources& sources, const std::filesystem::path& output,
                                    const std::string& toolVersion);

}  // namespace brakkon::pack
