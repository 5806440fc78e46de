// The ".spr" format: a header, then two sections, of textures and of labelled frames. All big-endian.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Geometry.h"
#include "engine/MovieList.h"

namespace brakkon {

struct SpriteFile {
    // A PNG or JPEG file, or a compressed block with the size of its picture.
    struct StoredTexture {
        Bytes data;
        std::optional<Size> blockSize;
    };

    // Nothing when the file is malformed. Every frame of a parsed file names a texture that exists.
    static std::optional<SpriteFile> parse(ByteView file);

    std::vector<StoredTexture> textures;
    std::map<std::string, MovieList> movieLists;
};

}  // namespace brakkon
