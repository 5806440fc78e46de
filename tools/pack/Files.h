// Whole-file reading and writing, and the digest by which the packer notices change. Failures throw.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brakkon::pack {

std::string readFile(const std::filesystem::path& path);

// Creates the folders on the way. The file appears whole or not at all.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// The files below a folder, relative to it and sorted; none when there is no such folder.
std::vector<std::string> listFiles(const std::filesystem::path& folder);

// Sixteen hexadecimal digits.
std::string digest(std::string_view bytes);

}  // namespace brakkon::pack
