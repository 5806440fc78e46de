#include "engine/SpriteFile.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/Zip.h"

namespace brakkon {
namespace {

constexpr std::string_view kMagic = "Qorvanix";
constexpr std::size_t kLargestBody = 256 << 20;

// A code's meaning depends on where it stands.
enum Kind { FILE = 0, ZLIB = 1, LABEL = 1, IMAGE = 2, EVENT = 3, SPRITE = 5, COMPRESSED = 6 };

struct Malformed {};

void require(bool condition) {
    if (!condition) throw Malformed();
}

class Reader {
public:
    explicit Reader(ByteView bytes) : rest_(bytes) {}

    ByteView rest() const { return rest_; }

    int s8() { return static_cast<std::int8_t>(bits(1)); }
    int s16() { return static_cast<std::int16_t>(bits(2)); }
    int s32() { return static_cast<std::int32_t>(bits(4)); }
    bool flag() { return bits(1) != 0; }
    std::string name() { return std::string(asText(take(s16()))); }

    Bytes block() {
        const ByteView bytes = take(std::bit_cast<double>(bits(8)));
        return {bytes.begin(), bytes.end()};
    }

    ByteView take(double length) {
        require(length >= 0 && length <= static_cast<double>(rest_.size()) && length == std::floor(length));
        const ByteView bytes = rest_.first(static_cast<std::size_t>(length));
        rest_ = rest_.subspan(bytes.size());
        return bytes;
    }

private:
    std::uint64_t bits(int length) {
        std::uint64_t value = 0;
        for (const std::uint8_t byte : take(length)) value = value << 8 | byte;
        return value;
    }

    ByteView rest_;
};

std::vector<SpriteFile::StoredTexture> readTextures(Reader& in, bool areBlocks) {
    std::vector<SpriteFile::StoredTexture> textures;
    for (int left = in.s16(); left > 0; --left) {
        auto& texture = textures.emplace_back();
        if (areBlocks) texture.blockSize = Size{in.s16(), in.s16()};
        texture.data = in.block();
    }
    require(areBlocks || !textures.empty());
    return textures;
}

MovieList readLabel(Reader& in) {
    MovieList movie;
    for (int left = in.s16(); left > 0; --left) {
        const int kind = in.s8();
        if (kind == SPRITE) {
            movie.addClip({in.s16(), in.flag(), in.flag(), in.s32(), in.s32(), in.s32()});
        } else if (kind == EVENT) {
            require(!movie.list.empty());
            movie.addEvent(in.name());
        }
    }
    return movie;
}

SpriteFile readBody(Reader in) {
    SpriteFile file;
    bool hasTextures = false;
    for (int section = 0; section < 2; ++section) {
        const int kind = in.s8();
        if (kind == IMAGE || kind == COMPRESSED) {
            file.textures = readTextures(in, kind == COMPRESSED);
            hasTextures = true;
        } else if (kind == LABEL) {
            for (int left = in.s16(); left > 0; --left) {
                const std::string name = in.name();
                file.movieLists[name] = readLabel(in);
            }
        }
    }
    require(hasTextures);
    for (const auto& [name, movie] : file.movieLists) {
        for (const MovieElement& frame : movie.list)
            require(frame._id >= 0 && frame._id < std::ssize(file.textures));
    }
    return file;
}

}  // namespace

std::optional<SpriteFile> SpriteFile::parse(ByteView file) {
    try {
        Reader in(file);
        require(asText(in.take(kMagic.size())) == kMagic && in.s8() == FILE);
        if (in.s8() != ZLIB) return readBody(in);

        const std::optional<Bytes> body = inflateZlib(in.rest(), kLargestBody);
        require(body.has_value());
        return readBody(Reader(*body));
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace brakkon
