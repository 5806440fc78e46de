// The two files by which the game learns of the downloadable set and first installs it.
#pragma once

#include <filesystem>
#include <string>

namespace brakkon::pack {

// Writes the file list "config.xml" and the archive "install.zip" into `folder`, for all that its "files"
// holds.
void publishResourceSet(const std::filesystem::path& folder, const std::string& version);

bool isResourceSetPublished(const std::filesystem::path& folder);

}  // namespace brakkon::pack
