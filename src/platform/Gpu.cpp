/*
 * Collects textured quads in memory and hands them to OpenGL ES in batches, with one draw call for
 * each run of quads that share a material. draw() uploads the bound texture's picture if it is
 * still waiting, picks the sampling and appends four corners; flush() sends the corners, draws the
 * runs and empties both lists. Calls that change something the queued quads still depend on, such
 * as the projection, the viewport or a texture's picture, flush first. use() and bind() need no
 * flush, because each run keeps its own copy of the material.
 */
#include "platform/Gpu.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL_opengles2.h>

#include "base/Numbers.h"
#include "platform/Pixel.h"

namespace brakkon {
namespace {

// Indices have 16 bits, which limits how far this can grow: 2048 quads use corners 0 to 8191, and
// 16384 quads would use the last index there is.
constexpr std::size_t kBatchQuads = 2048;
// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's corners must come
// in order around its edge.
constexpr GLushort kQuadIndices[] = {0, 1, 2, 0, 2, 3};
// createProgram() gives every program these same locations, so the attribute pointers are set once
// and survive a change of program.
constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kUvAttribute = 1;

// A vertex as the programs read it.
struct Corner {
    float position[3];
    float uv[2];
};

// The whole report of the shader compiler or of the linker, for shaders and programs alike.
template <class GetValue, class GetLog>
std::string infoLog(GLuint object, GetValue getValue, GetLog getLog) {
    GLint length = 0;
    getValue(object, GL_INFO_LOG_LENGTH, &length);
    // At least one character, so that the driver has room for its terminating zero even when it
    // reports a length of 0.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    GLsizei written = 0;
    getLog(object, static_cast<GLsizei>(log.size()), &written, log.data());
    // The written count leaves out the terminating zero, which the reported length includes: a
    // length of 12 gives a log of 11 characters.
    log.resize(static_cast<std::size_t>(std::clamp<GLsizei>(written, 0, length)));
    return log;
}

// A shader that does not compile would only show as a program that does not link, and the compiler's
// report, which says where the mistake is, would be lost.
void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        const std::string log = infoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        const char* name = kind == GL_VERTEX_SHADER ? "vertex" : "fragment";
        throw std::runtime_error("a GPU " + std::string(name) + " shader does not compile: " + log);
    }
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes when its program is deleted.
    glDeleteShader(shader);
}

// Maps the view's top left to (-1, 1) and its bottom right to (1, -1). In a view 800 wide, across
// is 0.0025, so x = 400 lands at 0.0025 * 400 - 1 = 0, the middle.
void loadProjection(GLuint program, Size view) {
    const float across = 2.0f / static_cast<float>(view.width);
    const float down = -2.0f / static_cast<float>(view.height);
    // Column by column, as OpenGL reads it: the last group is the translation.
    const float columns[4][4] = {{across, 0, 0, 0}, {0, down, 0, 0}, {0, 0, 1, 0}, {-1, 1, 0, 1}};
    // A uniform is written to the program in use. This may leave another one in use than the last
    // draw had, which is why flush() sets the program anew for its first run.
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "projection"), 1, GL_FALSE, &columns[0][0]);
}

// The index buffer is filled once for a full batch and never changes: quad 0 gets 0, 1, 2, 0, 2, 3
// and quad 1 gets 4, 5, 6, 4, 6, 7.
void createQuadBuffers() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kBatchQuads; ++quad) {
        for (const GLushort index : kQuadIndices) indices.push_back(static_cast<GLushort>(quad * 4 + index));
    }
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(),
                 GL_STATIC_DRAW);
    // The attribute pointers refer to the buffer bound at this moment. It stays bound, and flush()
    // only replaces its contents, so they remain valid.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
    glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Corner),
                          reinterpret_cast<const void*>(offsetof(Corner, uv)));
    glEnableVertexAttribArray(kPositionAttribute);
    glEnableVertexAttribArray(kUvAttribute);
}

}  // namespace

struct Gpu::State {
    struct Material {
        Program program{};
        Blend blend = Blend::Premultiplied;
        const Texture* texture = nullptr;
        Texture::Sampling sampling = Texture::Sampling::Nearest;

        // Sampling counts too: one texture drawn exactly and then scaled makes two runs.
        bool operator==(const Material&) const = default;
    };

    // Consecutive quads of one material: one draw call.
    struct Run {
        Material material;
        std::size_t quadCount = 0;
    };

    // Window pixels per unit of the view: a viewport 1600 wide over a view 800 wide gives 2.
    Point zoom() const { return {viewport.width / view.width, viewport.height / view.height}; }

    // Taking the entry out frees the picture after its upload and makes later calls do nothing, so
    // withLevels matters only while the picture waits.
    void upload(const Texture* texture, bool withLevels = false) {
        if (const auto found = waiting.extract(texture))
            found.mapped().texture->upload(found.mapped().picture, withLevels);
    }

    // A picture goes to the GPU when it is first drawn. Many frames of a sprite file never are, and
    // without their margin they take half the memory.
    struct Waiting {
        Texture* texture;
        Bitmap picture;
    };

    std::unordered_map<const Texture*, Waiting> waiting;
    Material material;
    // Holds four corners for each quad counted in the runs, in the same order; flush() finds a
    // run's corners by adding up the counts before it.
    std::vector<Corner> corners;
    std::vector<Run> runs;
    // Each program has its own projection uniform, so setProjection() must reach them all.
    std::vector<GLuint> programs;
    // Not zero, because createProgram() may divide by it before the first setProjection().
    Size view{1, 1};
    Rect viewport;
    int textureCount = 0;
    int maxTextureSide = 0;
    bool isRasterising = true;
};

Gpu::Gpu() : state_(std::make_unique<State>()) {
    state_->corners.reserve(kBatchQuads * 4);
    state_->runs.reserve(kBatchQuads);
    createQuadBuffers();
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &state_->maxTextureSide);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glClearColor(0, 0, 0, 1);
}

// The buffers and programs end with the window's context.
Gpu::~Gpu() = default;

std::unique_ptr<Texture> Gpu::newTexture(Size size) {
    ++state_->textureCount;
    return std::unique_ptr<Texture>(new Texture(*this, size));
}

// Runs and the waiting list hold plain pointers, so this must run while the texture still exists.
// It flushes only when a queued run uses the texture, which keeps the batch whole otherwise.
void Gpu::forget(const Texture& texture) {
    if (std::ranges::any_of(state_->runs, [&](const auto& run) { return run.material.texture == &texture; }))
        flush();
    if (state_->material.texture == &texture) state_->material.texture = nullptr;
    state_->waiting.erase(&texture);
    --state_->textureCount;
}

std::unique_ptr<Texture> Gpu::createTexture(Bitmap picture, Size size) {
    auto texture = newTexture({std::max(size.width, 1), std::max(size.height, 1)});
    // A picture of 300 by 100 for a texture of 256 by 128 keeps 256 by 100. One that fits is moved
    // on without a crop.
    const Size kept{std::min(picture.width(), size.width), std::min(picture.height(), size.height)};
    if (kept != picture.size()) picture = picture.cropped(0, 0, kept);
    state_->waiting[texture.get()] = {texture.get(), std::move(picture)};
    return texture;
}

void Gpu::updateTexture(Texture& texture, const Bitmap& picture) {
    // Quads already queued must still show the old picture.
    flush();
    // Or the first draw would bring the old picture back.
    state_->waiting.erase(&texture);
    // This binds it, and makes the next shrunken draw ask for its levels again.
    texture.select(Texture::Sampling::Nearest);
    texture.hasLevels_ = false;
    texture.upload(picture);
}

std::unique_ptr<Texture> Gpu::createCompressedTexture(ByteView block, Size size) {
    // Checked before newTexture(), so that a refused size leaves the texture count alone.
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > state_->maxTextureSide) {
        throw std::runtime_error("a texture block has an impossible size");
    }
    auto texture = newTexture(size);
    texture->upload(block);
    return texture;
}

BlockFormat Gpu::blockFormat(ByteView block) {
    return texture_block::format(block);
}

Gpu::Program Gpu::createProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    try {
        attachShader(program, GL_VERTEX_SHADER, vertexSource);
        attachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (const std::runtime_error&) {
        glDeleteProgram(program);
        throw;
    }
    // Locations take effect only at the next link, so they must be bound before it.
    glBindAttribLocation(program, kPositionAttribute, "position");
    glBindAttribLocation(program, kUvAttribute, "uv");
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        const std::string log = infoLog(program, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program);
        throw std::runtime_error("a GPU program does not link: " + log);
    }
    loadProjection(program, state_->view);
    state_->programs.push_back(program);
    return Program{program};
}

void Gpu::use(Program program, Blend blend) {
    state_->material.program = program;
    state_->material.blend = blend;
}

void Gpu::setProjection(Size view) {
    if (view == state_->view) return;
    // The uniform holds for whole draw calls, so the queued quads must leave under the old view.
    flush();
    state_->view = view;
    for (const GLuint program : state_->programs) loadProjection(program, view);
}

Gpu::Setup Gpu::setup() const {
    return {state_->material.program, state_->material.blend, state_->view};
}

void Gpu::setViewport(Rect area) {
    if (area == state_->viewport) return;
    flush();
    state_->viewport = area;
    glViewport(toInt32(area.x), toInt32(area.y), toInt32(area.width), toInt32(area.height));
}

void Gpu::clear() {
    if (!state_->isRasterising) return;
    // Queued quads are dropped undrawn, as the clear would wipe them out anyway. The clear is not
    // limited to the viewport.
    state_->corners.clear();
    state_->runs.clear();
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::bind(const Texture& texture) {
    state_->material.texture = &texture;
}

void Gpu::draw(const Quad& quad) {
    State& state = *state_;
    const Texture* texture = state.material.texture;
    if (!state.isRasterising || !texture) return;

    Quad shown = quad;
    const bool isExact = isTexelExact(quad, texture->size(), state.zoom());
    const bool needsLevels = !isExact && !isFullSize(quad, texture->size(), state.zoom());
    state.upload(texture, needsLevels);
    if (isExact) {
        if (!cropToTexels(shown, texture->size(), texture->ink_)) return;
        state.material.sampling = Texture::Sampling::Nearest;
    } else {
        state.material.sampling = needsLevels ? Texture::Sampling::Mipmapped : Texture::Sampling::Bilinear;
    }

    // This must come before the run is looked up, since a flush empties the runs. Quads arrive one
    // at a time, so the size meets the limit exactly.
    if (state.corners.size() == kBatchQuads * 4) flush();
    if (state.runs.empty() || state.runs.back().material != state.material)
        state.runs.push_back({state.material});
    ++state.runs.back().quadCount;
    for (const auto& [x, y, u, v, alpha] : shown) state.corners.push_back({{x, y, alpha}, {u, v}});
}

void Gpu::flush() {
    State& state = *state_;
    if (state.runs.empty()) return;
    glBufferData(GL_ARRAY_BUFFER, std::ssize(state.corners) * sizeof(Corner), state.corners.data(),
                 GL_STREAM_DRAW);
    const State::Material* previous = nullptr;
    std::size_t firstQuad = 0;
    for (const auto& [material, quadCount] : state.runs) {
        if (!previous || previous->program != material.program)
            glUseProgram(static_cast<GLuint>(material.program));
        if (!previous || previous->blend != material.blend) {
            // Both give the same result for their kind of texture: half transparent red is stored
            // as 0.5 and taken whole, or stored as 1 and multiplied by 0.5.
            glBlendFunc(material.blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                        GL_ONE_MINUS_SRC_ALPHA);
        }
        material.texture->select(material.sampling);
        // The offset is in bytes: a quad's six indices take 12, so a run that follows three quads
        // starts at byte 36.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * std::size(kQuadIndices)),
                       GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(firstQuad * sizeof(kQuadIndices)));
        firstQuad += quadCount;
        previous = &material;
    }
    state.corners.clear();
    state.runs.clear();
}

// Quads queued before switching off stay queued, and the next flush still draws them.
void Gpu::setRasterising(bool isOn) {
    state_->isRasterising = isOn;
}

bool Gpu::isRasterising() const {
    return state_->isRasterising;
}

Bitmap Gpu::readPixels() {
    flush();
    const Rect& area = state_->viewport;
    Bitmap bottomUp({toInt32(area.width), toInt32(area.height)});
    glReadPixels(toInt32(area.x), toInt32(area.y), bottomUp.width(), bottomUp.height(), GL_RGBA,
                 GL_UNSIGNED_BYTE, bottomUp.row(0).data());
    Bitmap picture(bottomUp.size());
    // OpenGL returns the bottom row first: with 100 rows, row 0 of the picture comes from row 99.
    for (int y = 0; y < picture.height(); ++y) {
        std::ranges::transform(
            bottomUp.row(picture.height() - 1 - y), picture.row(y).begin(),
            [](std::uint32_t value) { return pixel::swapRedAndBlue(value) | pixel::kOpaque; });
    }
    return picture;
}

// Pictures still waiting are uploaded as well, drawn or not. Each upload removes its entry, which
// ends the loop.
void Gpu::finish() {
    while (!state_->waiting.empty()) state_->upload(state_->waiting.begin()->first);
    flush();
    glFinish();
}

std::string Gpu::driverInfo() const {
    const auto fact = [](GLenum name) {
        return std::string(reinterpret_cast<const char*>(glGetString(name)));
    };
    return fact(GL_RENDERER) + ", " + fact(GL_VERSION);
}

int Gpu::textureCount() const {
    return state_->textureCount;
}

}  // namespace brakkon
