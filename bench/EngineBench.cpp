/*
 * Draws one scene of translucent sprites through the engine and through SDL_Renderer, compares
 * their times, and then checks that both gave the same picture. A second benchmark fails if a
 * frame in which nothing changes allocates memory. Each side has a GL context of its own on the
 * same thread, so the engine's side makes its context current before it draws. The engine's side
 * must be built first, because it remembers the context that is current at that moment.
 */
#include <cmath>

#include <SDL.h>
#include <SDL_opengles2.h>

#include "Allocations.h"
#include "Comparison.h"
#include "engine/Label.h"
#include "engine/SpriteElement.h"
#include "engine/SpriteManager.h"
#include "engine/UILayer.h"
#include "engine/VexelView.h"
#include "platform/Gpu.h"
#include "platform/Loop.h"
#include "platform/Owned.h"
#include "platform/Pixel.h"
#include "platform/Platform.h"
#include "platform/PlatformConfig.h"
#include "platform/Random.h"
#include "platform/Stage.h"
#include "platform/views/SystemDialog.h"
#include "support/SpriteBuilder.h"
#include "support/TempFolder.h"

namespace brakkon::bench {
namespace {

constexpr Size kScreen{800, 480};
constexpr int kSide = 64;
constexpr std::size_t kTextures = 8;
constexpr int kSprites = 2000;

// Translucent discs that reach every edge of their texture, so that there is no margin to skip.
struct Scene {
    struct Sprite {
        // Index into pictures, which also serves as the sprite's name in the engine and as the
        // index of its SDL texture.
        std::size_t picture;
        int x;
        int y;
    };

    Scene() {
        // The fixed seed gives the same pictures and places in every run.
        Random random(1);
        while (pictures.size() < kTextures)
            pictures.push_back(disc(static_cast<std::uint32_t>(random.index(1 << 24))));
        // Taking off a sprite's side leaves 736 places across and 416 down, so that every sprite
        // lies wholly on the screen and costs its full area.
        const auto place = [&](int room) {
            return static_cast<int>(random.index(static_cast<std::size_t>(room - kSide)));
        };
        for (int i = 0; i < kSprites; ++i)
            sprites.push_back({random.index(kTextures), place(kScreen.width), place(kScreen.height)});
    }

    static Bitmap disc(std::uint32_t color) {
        Bitmap picture({kSide, kSide});
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; std::uint32_t & value : picture.row(y)) {
                // With a centre of 32 and a radius of 32, column 0 is reached at distance 32 and
                // column 63 at distance 31, both in row 32. The loop over the row has no index, so
                // x is counted up here.
                if (std::hypot(x++ - kSide / 2, y - kSide / 2) <= kSide / 2) value = pixel::of(color, 160);
            }
        }
        return picture;
    }

    std::vector<Bitmap> pictures;
    std::vector<Sprite> sprites;
};

// The scene as sprite elements on a layer, drawn by the game's own loop.
class EngineSide {
public:
    // Pushes each picture under its index as a name, "0" to "7", before the manager loads them;
    // the elements then ask for their sprites by the same names.
    explicit EngineSide(const Scene& scene) {
        for (std::size_t i = 0; i < scene.pictures.size(); ++i) {
            test::SpriteBuilder().picture(scene.pictures[i]).label("DEFAULT", {{0}}).push(std::to_string(i));
        }
        SpriteManager::getInstance().load();
        for (const auto& [picture, x, y] : scene.sprites)
            layer_->add<SpriteElement>({1.0 * x, 1.0 * y}, std::to_string(picture));
        view_->addPopUP(layer_);
        view_->start();
    }

    ~EngineSide() {
        // The other side may have left its own context current, or none after its end, and
        // disposal must work on this one.
        SDL_GL_MakeCurrent(window_, context_);
        view_->dispose();
    }

    UILayer& layer() { return *layer_; }

    // Handles all waiting events first, then runs one frame and waits for the GPU, so that the
    // measured time includes the drawing and not just the issuing of commands.
    void drawFrame() {
        SDL_GL_MakeCurrent(window_, context_);
        while (platform_.loop().pump()) continue;
        platform_.loop().runFrame();
        platform_.gpu().finish();
    }

private:
    test::TempFolder documents_;
    // Nothing here moves this clock on, so no time passes between the frames.
    ManualClock clock_{0ms};
    Platform platform_{{.documentsFolder = documents_.path(), .stageSize = kScreen, .isHeadless = true},
                       clock_};
    Ref<VexelView> view_ = make<VexelView>();
    Ref<UILayer> layer_ = make<UILayer>();
    // Members are initialised in the order of their declaration, so these two lines run after
    // platform_ is built and pick up the window and context current then.
    SDL_Window* window_ = SDL_GL_GetCurrentWindow();
    SDL_GLContext context_ = SDL_GL_GetCurrentContext();
};

// The same scene through SDL_Renderer, batched and with its fastest sampling.
class SdlSide {
public:
    // Keeps a reference to the scene, which must outlive this object, because drawFrame reads the
    // sprites from it. The pictures are uploaded here once.
    explicit SdlSide(const Scene& scene) : scene_(scene) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        window_.reset(SDL_CreateWindow("", 0, 0, kScreen.width, kScreen.height, SDL_WINDOW_OPENGL));
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
        SDL_RendererInfo info{};
        // The hint is only a wish, and SDL may fall back to another driver; a comparison with that
        // one would mean something else.
        if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || std::string_view(info.name) != "opengles2") {
            throw std::runtime_error("SDL has no opengles2 renderer");
        }
        // Adds the source as it is and keeps 1 - alpha of what lies behind: at alpha 160, 95/255
        // of it. SDL's usual blend mode would multiply the colour by alpha once more.
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        for (const Bitmap& picture : scene.pictures) {
            SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                     SDL_TEXTUREACCESS_STATIC, kSide, kSide);
            // A pitch of 64 * 4 = 256 bytes takes the rows to lie one after another, without gaps.
            SDL_UpdateTexture(texture, nullptr, picture.row(0).data(), kSide * 4);
            SDL_SetTextureBlendMode(texture, premultiplied);
            textures_.push_back(texture);
        }
    }

    void drawFrame() {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        for (const auto& [picture, x, y] : scene_.sprites) {
            const SDL_Rect place{x, y, kSide, kSide};
            SDL_RenderCopy(renderer_.get(), textures_[picture], nullptr, &place);
        }
        // Batched copies are only queued until now; without the flush, glFinish would not wait for
        // them.
        SDL_RenderFlush(renderer_.get());
        glFinish();
    }

    // Reads the last drawn frame, which is still there because drawFrame never presents it.
    Bitmap readPixels() {
        Bitmap pixels(kScreen);
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.row(0).data(),
                             kScreen.width * 4);
        return pixels;
    }

private:
    const Scene& scene_;
    // Declared before the renderer, so that it is destroyed after it.
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    // The renderer owns them.
    std::vector<SDL_Texture*> textures_;
};

// Apart from rounding, which differs between a PNG's way to the GPU and a bitmap's.
bool looksTheSame(const Bitmap& one, const Bitmap& other) {
    // Compares the three colour channels and ignores alpha: 0x80 and 0x83 are near, 0x80 and 0x84
    // are not.
    const auto isNear = [](std::uint32_t a, std::uint32_t b) {
        const auto gap = [&](int shift) {
            return std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF));
        };
        return std::max({gap(0), gap(8), gap(16)}) <= 3;
    };
    // The other bitmap must have at least as many rows; rows of different widths count as
    // different.
    for (int y = 0; y < one.height(); ++y) {
        if (!std::ranges::equal(one.row(y), other.row(y), isNear)) return false;
    }
    return true;
}

void BlendedSprites(benchmark::State& state) {
    const Scene scene;
    EngineSide engine(scene);
    SdlSide sdl(scene);
    compare(
        state, 1.1, [&] { engine.drawFrame(); }, [&] { sdl.drawFrame(); });

    const Bitmap reference = sdl.readPixels();
    // SDL drew last and its context is current, so the engine draws again before its pixels are
    // read.
    engine.drawFrame();
    if (!looksTheSame(platform().gpu().readPixels(), reference))
        state.SkipWithError("the two sides drew different pictures");
}
BENCHMARK(BlendedSprites)->Apply(asComparison);

void IdleFrame(benchmark::State& state) {
    Scene scene;
    // Cuts the 2000 sprites down to the first 100.
    scene.sprites.resize(100);
    EngineSide engine(scene);
    engine.layer().add<Label>({10, 10}, "화면을 터치해주세요.", LabelStyle{.size = 30});
    SystemDialog::show("공지사항", "내용", {"확인"});
    platform().loop().every(1s, {&engine.layer(), [] {}});
    // Two frames go uncounted, so that what is set up on first drawing is not held against an idle
    // frame.
    engine.drawFrame();
    engine.drawFrame();

    std::uint64_t allocations = 0;
    for ([[maybe_unused]] const auto frame : state) {
        // The counter belongs to this thread, so allocations made on other threads do not show.
        const std::uint64_t before = allocationCount();
        engine.drawFrame();
        allocations += allocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    // A single allocation in all the frames together is enough to fail.
    if (allocations > 0) state.SkipWithError("an idle frame allocates");
}
// No reference side here, so the library times the frames itself, by the wall clock.
BENCHMARK(IdleFrame)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brakkon::bench
