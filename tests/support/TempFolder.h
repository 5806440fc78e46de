// An empty folder that is deleted, with whatever was put in it, at the end of its scope.
#pragma once

#include <filesystem>

namespace brakkon::test {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Where the packaged files ("assets") and the downloadable set ("resources") have been built.
std::filesystem::path buildFolder();

}  // namespace brakkon::test
