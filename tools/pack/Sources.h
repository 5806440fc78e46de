// The text files below assets/, and the assets that they describe.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "pack/Recipe.h"

namespace brakkon::pack {

// By the path under which the game asks for them: "assets/..." is packaged and "/..." is downloaded.
using Assets = std::map<std::string, std::shared_ptr<const Recipe>>;

class Sources {
public:
    explicit Sources(const std::filesystem::path& folder);

    // Changes with any source file.
    std::string fingerprint() const;

    // Throws ManifestError for the first fault.
    Assets assets() const;

private:
    std::map<std::string, std::string> texts_;
};

}  // namespace brakkon::pack
