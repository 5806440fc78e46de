/*
 * Collects pictures and labels as bytes in two separate buffers and joins them into a sprite file
 * only when asked. The adding methods return the builder so that calls chain, and pictures and
 * labels may be mixed in any order, since they are counted and stored apart. Nothing checks that a
 * frame's texture exists, so a test can also write a broken file.
 */
#include "support/SpriteBuilder.h"

#include <algorithm>
#include <bit>

#include <zlib.h>

#include "engine/SpriteManager.h"
#include "engine/URLs.h"
#include "platform/Files.h"

namespace brakkon::test {
namespace {

// Big-endian: 258 in two bytes becomes 1, 2. Higher bits are dropped, and a negative value keeps
// its two's complement form.
void putNumber(Bytes& out, std::int64_t value, int length) {
    for (int i = length - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putBytes(Bytes& out, ByteView bytes) {
    for (const std::uint8_t byte : bytes) out.push_back(byte);
}

void putName(Bytes& out, std::string_view name) {
    putNumber(out, std::ssize(name), 2);
    putBytes(out, asBytes(name));
}

void putBlock(Bytes& out, const Bytes& data) {
    // The length goes in as the eight bytes of a double, not as an integer.
    putNumber(out, std::bit_cast<std::int64_t>(static_cast<double>(data.size())), 8);
    putBytes(out, data);
}

Bytes deflated(const Bytes& body) {
    uLongf length = compressBound(body.size());
    Bytes stream(length);
    compress(stream.data(), &length, body.data(), body.size());
    // compress has replaced the upper bound with the number of bytes it really wrote.
    stream.resize(length);
    return stream;
}

}  // namespace

Bitmap solidBitmap(Size size, std::uint32_t argb) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.height; ++y) std::ranges::fill(bitmap.row(y), argb);
    return bitmap;
}

SpriteBuilder& SpriteBuilder::picture(const Bitmap& bitmap) {
    return pictureFile(bitmap.encodePng());
}

SpriteBuilder& SpriteBuilder::pictureFile(const Bytes& file) {
    ++textureCount_;
    putBlock(textures_, file);
    return *this;
}

SpriteBuilder& SpriteBuilder::block(Size size, const Bytes& data) {
    hasBlocks_ = true;
    ++textureCount_;
    putNumber(textures_, size.width, 2);
    putNumber(textures_, size.height, 2);
    putBlock(textures_, data);
    return *this;
}

SpriteBuilder& SpriteBuilder::label(std::string_view name, const std::vector<Frame>& frames) {
    ++labelCount_;
    putName(labels_, name);
    const auto events =
        std::ranges::count_if(frames, [](const Frame& frame) { return !frame.event.empty(); });
    // An event is a record of its own after its frame, so two frames of which one has an event
    // count as 3.
    putNumber(labels_, std::ssize(frames) + events, 2);
    for (const Frame& frame : frames) {
        putNumber(labels_, 5, 1);
        putNumber(labels_, frame.texture, 2);
        for (const bool flag : {frame.flipX, frame.flipY}) putNumber(labels_, flag, 1);
        for (const int value : {frame.x, frame.y, frame.delay}) putNumber(labels_, value, 4);
        if (frame.event.empty()) continue;
        putNumber(labels_, 3, 1);
        putName(labels_, frame.event);
    }
    return *this;
}

Bytes SpriteBuilder::bytes(bool isCompressed) const {
    Bytes body;
    putNumber(body, hasBlocks_ ? 6 : 2, 1);
    putNumber(body, textureCount_, 2);
    putBytes(body, textures_);
    putNumber(body, 1, 1);
    putNumber(body, labelCount_, 2);
    putBytes(body, labels_);

    Bytes file;
    putBytes(file, asBytes("Qorvanix"));
    putNumber(file, 0, 1);
    putNumber(file, isCompressed, 1);
    // The signature and the two bytes after it stay uncompressed, so the flag can be read before
    // the body is inflated.
    putBytes(file, isCompressed ? deflated(body) : body);
    return file;
}

void SpriteBuilder::push(const std::string& key) const {
    const std::string path = '/' + key + ".spr";
    files::replace(URLs::SDCARD() + path, bytes());
    SpriteManager::getInstance().push(path);
}

}  // namespace brakkon::test
