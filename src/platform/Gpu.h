// Textured quads on the GPU. Consecutive quads that share their state leave in one draw call.
#pragma once

#include <memory>
#include <string>

#include "base/Bytes.h"
#include "base/Geometry.h"
#include "platform/Bitmap.h"
#include "platform/Quad.h"
#include "platform/Texture.h"
#include "platform/TextureBlock.h"

namespace brakkon {

// Whether a texture's colours have been multiplied by their alpha.
enum class Blend { Premultiplied, Straight };

class Gpu {
public:
    enum class Program : unsigned {};

    // What the next draw would use, for whoever draws in between and must put it back.
    struct Setup {
        Program program;
        Blend blend;
        Size projection;
    };

    // Needs the window's context to be current.
    Gpu();
    ~Gpu();

    // The picture lies at the top left of a transparent texture of that size, whose sides are powers of
    // two; what does not fit is cut off. The texture gets all its mip levels. A picture that is handed over
    // is kept as it is until it is first drawn, and not copied.
    std::unique_ptr<Texture> createTexture(Bitmap picture, Size size);
    // Gives a texture of createTexture() another picture, without allocating it anew.
    void updateTexture(Texture& texture, const Bitmap& picture);
    // Throws std::runtime_error when the block is malformed or the GPU refuses it.
    std::unique_ptr<Texture> createCompressedTexture(ByteView block, Size size);
    // Throws std::runtime_error when the block has no known format code.
    static BlockFormat blockFormat(ByteView block);

    // GLSL ES with the attributes `position` (x, y, alpha) and `uv`, and the uniforms `projection` (mat4)
    // and `picture` (sampler2D). Throws std::runtime_error with the compiler's or the linker's report when a
    // shader does not compile or the program does not link.
    Program createProgram(const std::string& vertexSource, const std::string& fragmentSource);
    void use(Program program, Blend blend);
    // Makes (0, 0) to (width, height) fill the stage.
    void setProjection(Size view);
    Setup setup() const;
    // Where the stage lies in the window, in the window's pixels, counted from its bottom left.
    void setViewport(Rect area);

    void clear();
    void bind(const Texture& texture);
    // With the texture that was bound last; nothing when that has been destroyed.
    void draw(const Quad& quad);

    // While off, draws are dropped: a test need not pay for frames that nobody looks at.
    void setRasterising(bool isOn);
    bool isRasterising() const;
    // What has been drawn on the stage, in the window's pixels.
    Bitmap readPixels();
    // Sends off the quads that are still held back.
    void flush();
    // Waits until everything that was drawn has been rasterised.
    void finish();

    std::string driverInfo() const;
    int textureCount() const;

private:
    friend class Texture;
    void forget(const Texture& texture);
    std::unique_ptr<Texture> newTexture(Size size);

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace brakkon
