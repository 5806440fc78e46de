/*
 * Binds the picture program, which setup must create first, with premultiplied blending for normal
 * textures and straight otherwise.
 */
#include "engine/DefaultShader.h"

#include "platform/PictureProgram.h"

namespace brakkon {

void DefaultShader::setup(Gpu& gpu) {
    program_ = createPictureProgram(gpu);
}

void DefaultShader::setProgram(Gpu& gpu, TextureMode mode) {
    gpu.use(program_, mode == TextureMode::Normal ? Blend::Premultiplied : Blend::Straight);
}

}  // namespace brakkon
