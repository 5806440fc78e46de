// The GPU program that draws every quad, and the blending of each texture mode.
#pragma once

#include "engine/TextureElement.h"
#include "platform/Gpu.h"

namespace brakkon {

class IShader {
public:
    virtual ~IShader() = default;

    virtual void setup(Gpu& gpu) = 0;
    virtual void setProgram(Gpu& gpu, TextureMode mode = TextureMode::Normal) = 0;
};

// The GPU samples compressed and plain textures alike, so the three modes share one program.
class DefaultShader final : public IShader {
public:
    void setup(Gpu& gpu) override;
    void setProgram(Gpu& gpu, TextureMode mode) override;

private:
    Gpu::Program program_{};
};

}  // namespace brakkon
