// Textured quads on the GPU. Consecutive quads that share their state leave in one draw call.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "base/Bytes.h"
#include "base/Geometry.h"
#include "platform/Bitmap.h"

namespace brakkon {

class Gpu;

struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    float alpha = 1;
};

// Bottom-left, top-left, top-right, bottom-right. v = 0 is a texture's top row.
using Quad = std::array<Vertex, 4>;

// Whether a texture's colours have been multiplied by their alpha.
enum class Blend { Premultiplied, Straight };

// The format code at offset 6 of a compressed texture block, two codes to a format.
enum class BlockFormat { Bgra, Dxt1, Dxt5 };

// Sampled bilinearly from the nearest mip level, clamped to its edges. Must not outlive the Gpu.
class Texture {
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    Size size() const { return size_; }

private:
    friend class Gpu;
    Texture(Gpu& gpu, Size size);

    Gpu& gpu_;
    Size size_;
    unsigned name_ = 0;
};

class Gpu {
public:
    enum class Program : unsigned {};

    // Needs the window's context to be current.
    Gpu();
    ~Gpu();

    // The picture lies at the top left of a transparent texture of that size, whose sides are powers of
    // two; what does not fit is cut off. The texture gets all its mip levels.
    std::unique_ptr<Texture> createTexture(const Bitmap& picture, Size size);
    // Throws std::runtime_error when the block is malformed or the GPU refuses it.
    std::unique_ptr<Texture> createCompressedTexture(ByteView block, Size size);
    // Throws std::runtime_error when the block has no known format code.
    static BlockFormat blockFormat(ByteView block);

    // GLSL ES with the attributes `position` (x, y, alpha) and `uv`, and the uniforms `projection` (mat4)
    // and `picture` (sampler2D). Throws std::runtime_error when it does not compile.
    Program createProgram(const std::string& vertexSource, const std::string& fragmentSource);
    void use(Program program, Blend blend);
    // Makes (0, 0) to (width, height) fill the stage.
    void setProjection(Size view);

    void clear();
    void bind(const Texture& texture);
    // With the texture that was bound last; nothing when that has been destroyed.
    void draw(const Quad& quad);

    // While off, draws are dropped: a test need not pay for frames that nobody looks at.
    void setRasterising(bool isOn);
    // What has been drawn on the stage, in the window's pixels.
    Bitmap readPixels();
    // Waits until everything that was drawn has been rasterised.
    void finish();

    std::string driverInfo() const;
    int textureCount() const;

private:
    friend class Texture;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace brakkon
