// Makes small ZIP archives, harmless or not.
#pragma once

#include <cstddef>
#include <cstdint>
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
// The same, with the compressed data of one entry broken where it begins.
std::string zipWithDamagedEntry(const std::vector<ZipEntry>& entries, std::size_t damaged);
// A few kilobytes that unpack to `count` files of `size` zeros each: every entry shares the one stream.
std::string zipOfOverlapping(std::size_t count, std::size_t size);
// The same archive, with every entry stating `size` bytes whatever it holds.
std::string withStatedSize(std::string archive, std::uint32_t size);

}  // namespace brakkon::test
