// Reading compressed data: zlib streams and ZIP archives. Both come from outside, so both take a limit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Bytes.h"

namespace brakkon {

// Nothing when the stream is damaged, cut off or inflates to more than `maxSize` bytes.
std::optional<Bytes> inflateZlib(ByteView stream, std::size_t maxSize);

class ZipArchive {
public:
    enum class Kind { File, Folder, Other };

    struct Entry {
        std::string name;
        Kind kind;
        // As the archive states it, or 0 when it does not: `read` gives that many bytes or nothing.
        std::uint64_t size = 0;
    };

    // Null when the bytes are no archive.
    static std::unique_ptr<ZipArchive> open(Bytes archive);
    ~ZipArchive();

    std::size_t entryCount() const;
    Entry entry(std::size_t index) const;
    // Nothing when the entry is damaged, gives more or fewer bytes than the archive states for it, or
    // states more than `maxSize`.
    std::optional<Bytes> read(std::size_t index, std::size_t maxSize) const;

private:
    struct Reader;
    explicit ZipArchive(std::unique_ptr<Reader> reader);

    std::optional<std::uint64_t> statedSize(std::size_t index) const;

    std::unique_ptr<Reader> reader_;
};

}  // namespace brakkon
