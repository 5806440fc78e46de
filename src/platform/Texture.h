// A picture on the GPU, sampled bilinearly from the nearest mip level and clamped to its edges. The Gpu makes
// it, and it must not outlive the Gpu.
#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"

namespace brakkon {

class Bitmap;
class Gpu;

class Texture {
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    Size size() const { return size_; }

private:
    friend class Gpu;

    // The cheaper ones give the same pixels as the last wherever the Gpu picks them.
    enum class Sampling { Nearest, Bilinear, Mipmapped };

    Texture(Gpu& gpu, Size size);

    // With its mip levels too, when it is already known to be drawn shrunk.
    void upload(const Bitmap& picture, bool withLevels = false);
    void upload(ByteView block);
    void select(Sampling sampling) const;

    Gpu& gpu_;
    Size size_;
    // Every texel outside it is transparent.
    Rect ink_;
    unsigned name_ = 0;
    mutable Sampling sampling_ = Sampling::Nearest;
    mutable bool hasLevels_ = false;
};

}  // namespace brakkon
