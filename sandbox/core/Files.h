// Whole files, read and written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brakkon::sandbox {

std::optional<std::string> readFile(const std::filesystem::path& file);

// Replaces the file in one step, readable by its owner alone. Throws when that fails.
void writePrivateFile(const std::filesystem::path& file, std::string_view content);

}  // namespace brakkon::sandbox
