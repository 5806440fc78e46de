/*
 * Builds archives with libzip and then edits their bytes into shapes that the library would not
 * write itself. zipOf goes through a file in a temporary folder; the other functions work on such
 * a string and find their places by the signatures of the ZIP headers. They search the raw bytes,
 * so an entry's data must not contain a signature.
 */
#include "support/ZipBuilder.h"

#include <cstdint>
#include <string_view>

#include <fmt/core.h>
#include <sys/stat.h>
#include <zip.h>

#include "platform/Files.h"
#include "support/TempFolder.h"

namespace brakkon::test {
namespace {

constexpr std::string_view kLocalHeader("PK\3\4", 4);
constexpr std::string_view kCentralHeader("PK\1\2", 4);
constexpr std::string_view kEnd("PK\5\6", 4);

// Little-endian: the bytes 5, 0 give 5. The casts keep bytes above 127 from turning negative.
std::size_t twoBytes(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) |
           static_cast<std::size_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8;
}

void putLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> 8 * i & 0xFF);
}

}  // namespace

std::string zipOf(const std::vector<ZipEntry>& entries) {
    const TempFolder folder;
    const files::Path file = folder.path() / "archive.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content, isLink] : entries) {
        // The source only points at the content, which has to live until zip_close reads it.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const auto index =
            static_cast<zip_uint64_t>(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8));
        // A Unix file's type sits in the upper 16 bits of the external attributes.
        if (isLink)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, zip_uint32_t{S_IFLNK} << 16);
    }
    zip_close(archive);
    return std::string(asText(files::read(file).value()));
}

// `damaged` counts from 0. The data begin after the header's 30 fixed bytes, the name and the
// extra field, whose lengths stand at 26 and 28: a name of 5 and no extra field give 35.
std::string zipWithDamagedEntry(const std::vector<ZipEntry>& entries, std::size_t damaged) {
    std::string archive = zipOf(entries);
    std::size_t header = archive.find(kLocalHeader);
    for (std::size_t i = 0; i < damaged; ++i) header = archive.find(kLocalHeader, header + 1);
    // No block of a deflated stream has the type 3.
    archive.at(header + 30 + twoBytes(archive, header + 26) + twoBytes(archive, header + 28)) = '\xFF';
    return archive;
}

std::string zipOfOverlapping(std::size_t count, std::size_t size) {
    const std::string one = zipOf({{"f0000", std::string(size, '\0')}});
    const std::size_t central = one.find(kCentralHeader);
    const std::size_t end = one.find(kEnd);
    const std::string entry = one.substr(central, end - central);
    constexpr std::size_t kNameAt = 46;

    std::string entries;
    for (std::size_t i = 0; i < count; ++i) {
        std::string copy = entry;
        // The name must stay five characters long, as the entry's stated name length is not
        // changed; that holds up to f9999.
        copy.replace(kNameAt, 5, fmt::format("f{:04}", i));
        entries += copy;
    }
    std::string last = one.substr(end);
    // The end record states the count twice, then the directory's size. The directory's offset is
    // left alone, as it still begins at the same place.
    putLittleEndian(last, 8, static_cast<std::uint32_t>(count), 2);
    putLittleEndian(last, 10, static_cast<std::uint32_t>(count), 2);
    putLittleEndian(last, 12, static_cast<std::uint32_t>(entries.size()), 4);
    return one.substr(0, central) + entries + last;
}

std::string withStatedSize(std::string archive, std::uint32_t size) {
    constexpr std::size_t kLocalSizeAt = 22;
    constexpr std::size_t kCentralSizeAt = 24;
    for (std::size_t at = archive.find(kLocalHeader); at != std::string::npos;
         at = archive.find(kLocalHeader, at + 1)) {
        putLittleEndian(archive, at + kLocalSizeAt, size, 4);
    }
    for (std::size_t at = archive.find(kCentralHeader); at != std::string::npos;
         at = archive.find(kCentralHeader, at + 1)) {
        putLittleEndian(archive, at + kCentralSizeAt, size, 4);
    }
    return archive;
}

}  // namespace brakkon::test
