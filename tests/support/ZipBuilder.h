// Makes small ZIP archives, harmless or not.
#pragma once

#include <string>
#include <vector>

namespace brakkon::test {

struct ZipEntry {
    // A final "/" makes it a folder.
    std::string name;
    std::string content;
    // A symbolic link to `content`.
    bool isLink = false;
};

std::string zipOf(const std::vector<ZipEntry>& entries);

}  // namespace brakkon::test
