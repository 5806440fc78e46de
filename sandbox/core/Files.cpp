/*
 * Reads a file whole, and writes one through a draft that takes the target's place once it is
 * complete.
 */
#include "sandbox/core/Files.h"

#include <fstream>

#include <unistd.h>

namespace brakkon::sandbox {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // An empty file passes, since reading nothing succeeds, and gives an empty string; fewer bytes
    // than the size promised give nullopt.
    if (!stream.read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

void writePrivateFile(const fs::path& file, std::string_view content) {
    fs::create_directories(file.parent_path());
    // Several sandboxes may share a folder of keys.
    const fs::path draft = file.string() + "." + std::to_string(getpid());
    std::ofstream stream(draft, std::ios::binary);
    if (stream) fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
    stream << content;
    // Closing flushes, so the check below also catches a write that failed late, and the old file
    // is then still in place.
    stream.close();
    if (!stream) throw std::runtime_error("Cannot write " + file.string());
    fs::rename(draft, file);
}

}  // namespace brakkon::sandbox
