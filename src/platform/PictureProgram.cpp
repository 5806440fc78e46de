/*
 * Builds the program from two shader texts, which must declare the varyings `texel` and `alpha`
 * alike, or they would not link.
 */
#include "platform/PictureProgram.h"

namespace brakkon {
namespace {

// The third number of `position` is the vertex's alpha, not a depth: a vertex (10, 20, 0.5) is
// drawn at depth 0 and halves its texel's four channels.
constexpr const char* kVertexProgram = R"(
attribute vec3 position;
attribute vec2 uv;
uniform mat4 projection;
varying vec2 texel;
varying float alpha;

void main() {
    gl_Position = projection * vec4(position.xy, 0.0, 1.0);
    texel = uv;
    alpha = position.z;
})";

// Medium precision cannot address every texel of a side of 2048.
constexpr const char* kFragmentProgram = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 texel;
varying float alpha;

void main() {
    gl_FragColor = texture2D(picture, texel) * alpha;
})";

}  // namespace

Gpu::Program createPictureProgram(Gpu& gpu) {
    return gpu.createProgram(kVertexProgram, kFragmentProgram);
}

}  // namespace brakkon
