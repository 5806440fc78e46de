// Writes small sprite files byte by byte, well-formed or not.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "platform/Bitmap.h"

namespace brakkon::test {

Bitmap solidBitmap(Size size, std::uint32_t argb);

class SpriteBuilder {
public:
    struct Frame {
        int texture = 0;
        int delay = 1;
        std::string event;
        int x = 0;
        int y = 0;
        bool flipX = false;
        bool flipY = false;
    };

    SpriteBuilder& picture(const Bitmap& bitmap);
    SpriteBuilder& picture(Size size, std::uint32_t argb) { return picture(solidBitmap(size, argb)); }
    // The bytes of a PNG or JPEG as they stand.
    SpriteBuilder& pictureFile(const Bytes& file);
    // A file has pictures or blocks, not both.
    SpriteBuilder& block(Size size, const Bytes& data);
    SpriteBuilder& label(std::string_view name, const std::vector<Frame>& frames);

    Bytes bytes(bool isCompressed = false) const;
    // Writes "/<key>.spr" into the storage folder and pushes it.
    void push(const std::string& key) const;

private:
    bool hasBlocks_ = false;
    int textureCount_ = 0;
    int labelCount_ = 0;
    Bytes textures_;
    Bytes labels_;
};

}  // namespace brakkon::test
