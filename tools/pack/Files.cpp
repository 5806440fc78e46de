/*
 * Moves whole files between disk and memory as raw bytes, lists folders and hashes bytes into
 * fixed-length text.
 */
#include "pack/Files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

namespace brakkon::pack {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    // A bare file name has an empty parent path; absolute() gives it a real folder.
    fs::create_directories(fs::absolute(path).parent_path());
    const fs::path unfinished = path.string() + ".unfinished";
    // flush() brings write errors to light before the rename, so a failed write leaves the old
    // file in place.
    if (!std::ofstream(unfinished, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(unfinished, path);
}

std::vector<std::string> listFiles(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // Directory iteration has no set order; digests built from the list need one.
    std::ranges::sort(names);
    return names;
}

std::string digest(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

}  // namespace brakkon::pack
