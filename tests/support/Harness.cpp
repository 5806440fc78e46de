/*
 * Drives the platform one frame at a time on a manual clock: each touch goes to the stage and is
 * followed by a step, which settles the loop, moves the clock, draws and settles again. Drawing
 * reports itself through Diagnostics signals, and their handlers fill the lists of texts and
 * sprites that the find methods search. Those lists describe the last frame alone, so a search
 * needs a frame drawn first. Rasterising stays off except within screen().
 */
#include "support/Harness.h"

#include <chrono>
#include <thread>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Diagnostics.h"
#include "engine/URLs.h"
#include "engine/VexelView.h"
#include "platform/Files.h"
#include "platform/Gpu.h"
#include "platform/Loop.h"
#include "platform/Stage.h"
#include "platform/views/View.h"

namespace brakkon::test {
namespace {

// More rounds than any download needs; only events that feed themselves get here.
constexpr int kMostRounds = 1'000'000;

// Design pixels per stage pixel, or 1 while there is no view. At a scale of 2, a touch at design x
// 200 reaches the stage at 100, and findText turns a view at stage x 100 back into 200.
double viewScale() {
    return ZoGlobals::sv ? ZoGlobals::sv->scale : 1;
}

Point onStage(Point inView) {
    return inView * (1 / viewScale());
}

}  // namespace

// Static because it runs in the initialiser list, before platform_ exists; documents_ must stay
// declared ahead of platform_ for its path to be ready. Headless is forced whatever the caller
// asked.
PlatformConfig Harness::completed(PlatformConfig config, const TempFolder& documents) {
    if (config.documentsFolder.empty()) config.documentsFolder = documents.path();
    if (config.packageFolder.empty()) config.packageFolder = buildFolder();
    config.isHeadless = true;
    return config;
}

Harness::Harness(PlatformConfig config, Millis now)
    : clock_(now), platform_(completed(std::move(config), documents_), clock_) {
    platform_.gpu().setRasterising(false);

    Diagnostics& diagnostics = Diagnostics::getInstance();
    // Stored as "kind name", with ":label" added only if there is a label. It is a set, so
    // something asked for in every frame counts once.
    diagnostics.missing.connect(&listener_, [this](auto kind, auto name, auto label) {
        missing_.insert(std::string(kind) + ' ' + std::string(name) + (label.empty() ? "" : ":") +
                        std::string(label));
    });
    diagnostics.packetDropped.connect(&listener_, [this](int opcode, auto reason) {
        droppedPackets_.push_back(std::to_string(opcode) + ": " + std::string(reason));
    });
    diagnostics.textDrawn.connect(&listener_, [this](auto text, Rect bounds) {
        texts_.push_back({std::string(text), {}, bounds});
    });
    diagnostics.spriteDrawn.connect(&listener_, [this](auto key, auto label, Rect bounds) {
        sprites_.push_back({std::string(key), std::string(label), bounds});
    });
}

void Harness::installResources() {
    namespace fs = std::filesystem;
    const fs::path storage = URLs::SDCARD();
    fs::create_directories(storage);
    for (const auto& entry : fs::directory_iterator(buildFolder() / "resources/files")) {
        // Links instead of copies, so a write through one would change the build's own file.
        // create_symlink throws if the name exists, so this can run once per storage folder.
        fs::create_symlink(entry.path(), storage / entry.path().filename());
    }
}

void Harness::settle() {
    // Pictures decoded away from the loop take real time and none of the game's.
    Loop& loop = platform_.loop();
    // awaitWork() is asked only when pump() found nothing to do; rest means that both say no in
    // the same round.
    for (int rounds = 0; loop.pump() || loop.awaitWork(); ++rounds) {
        if (rounds > kMostRounds) throw std::runtime_error("the loop never comes to rest");
    }
}

void Harness::drawFrame() {
    // What is already pending must run at the old time, before the clock moves; the settle after
    // the advance runs what has just fallen due.
    settle();
    // Frame starts are computed from the frame count, so rounding never adds up. At 60 frames a
    // second they would be 0, 16, 33 and 50 ms, giving steps of 16, 17 and 17.
    const auto startOf = [](std::int64_t frame) { return Millis(frame * 1000 / Loop::kFramesPerSecond); };
    clock_.advance(startOf(frames_ + 1) - startOf(frames_));
    ++frames_;
    settle();
    // Cleared only now, right before drawing, so that the lists hold this frame and nothing older.
    texts_.clear();
    sprites_.clear();
    platform_.loop().runFrame();
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) drawFrame();
    settle();
}

void Harness::advance(Millis time) {
    // Moves in whole frames, so it may end part of a frame late; a time of zero draws nothing.
    for (const Millis end = clock_.tick() + time; clock_.tick() < end;) step();
}

bool Harness::runUntil(const std::function<bool()>& condition, Millis limit) {
    // The condition is tested before the limit, so one that already holds costs no frame, and one
    // met by the last step still counts.
    for (const Millis end = clock_.tick() + limit; !condition(); step()) {
        if (clock_.tick() >= end) return false;
    }
    return true;
}

bool Harness::handleUntil(const std::function<bool()>& condition) {
    Loop& loop = platform_.loop();
    for (const auto end = std::chrono::steady_clock::now() + 10s; !condition();) {
        if (std::chrono::steady_clock::now() > end) return false;
        // Unlike settle(), this never calls awaitWork(), and it tests the condition after every
        // single pump. The short sleep gives other threads and sockets time when nothing has
        // arrived.
        if (!loop.pump()) std::this_thread::sleep_for(1ms);
    }
    return true;
}

void Harness::press(Point at) {
    platform_.stage().press(onStage(at));
    step();
}

void Harness::move(Point to) {
    platform_.stage().move(onStage(to));
    step();
}

void Harness::release(Point at) {
    platform_.stage().release(onStage(at));
    step();
}

void Harness::tap(Point at) {
    press(at);
    release(at);
}

void Harness::click(Point at) {
    const Point pixel = onStage(at);
    // Both events are queued before the step, whose first settle handles them ahead of the
    // drawing; tap() instead draws a frame between press and release. Window coordinates are whole
    // numbers, so fractions are cut off.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT}};
        event.button.x = static_cast<Sint32>(pixel.x);
        event.button.y = static_cast<Sint32>(pixel.y);
        SDL_PushEvent(&event);
    }
    step();
}

void Harness::drag(Point from, Point to, int frames) {
    press(from);
    // From x 0 to 100 in 4 frames, the moves go to 25, 50, 75 and 100; with the press and the
    // release, that draws 6 frames.
    for (int i = 1; i <= frames; ++i) move(from + (to - from) * (static_cast<double>(i) / frames));
    release(to);
}

std::optional<Rect> Harness::findLast(const std::vector<Drawn>& drawn, std::string_view name,
                                      std::string_view label) {
    // Searched backwards because what is drawn later lies on top. An empty label matches any.
    for (auto item = drawn.rbegin(); item != drawn.rend(); ++item) {
        if (item->name == name && (label.empty() || item->label == label)) return item->bounds;
    }
    return std::nullopt;
}

std::optional<Rect> Harness::findText(std::string_view text) const {
    // Platform views are asked first and win over drawn text; their bounds are in stage pixels and
    // need scaling to design pixels.
    if (const View* view = platform().stage().findView(text)) {
        const Rect area = view->bounds();
        const double scale = viewScale();
        return Rect{area.x * scale, area.y * scale, area.width * scale, area.height * scale};
    }
    return findLast(texts_, text, {});
}

std::optional<Rect> Harness::findSprite(std::string_view key, std::string_view label) const {
    return findLast(sprites_, key, label);
}

std::vector<Rect> Harness::findSprites(std::string_view key) const {
    std::vector<Rect> places;
    for (const Drawn& sprite : sprites_) {
        if (sprite.name == key) places.push_back(sprite.bounds);
    }
    return places;
}

std::vector<std::string> Harness::texts() const {
    std::vector<std::string> result;
    for (const Drawn& text : texts_) result.push_back(text.name);
    return result;
}

void Harness::tapWhenFound(std::string_view name, const std::function<std::optional<Rect>()>& find) {
    // A failed ASSERT returns from this method only: the tap is skipped, so the empty result is
    // never read, but the calling test carries on.
    ASSERT_TRUE(runUntil([&] { return find().has_value(); }))
        << '"' << name << "\" is not on the screen, which reads " << testing::PrintToString(texts());
    tap(find()->center());
}

void Harness::tapText(std::string_view text) {
    tapWhenFound(text, [&] { return findText(text); });
}

void Harness::tapSprite(std::string_view key, std::string_view label) {
    tapWhenFound(key, [&] { return findSprite(key, label); });
}

Bitmap Harness::screen() {
    Gpu& gpu = platform_.gpu();
    gpu.setRasterising(true);
    drawFrame();
    Bitmap pixels = gpu.readPixels();
    gpu.setRasterising(false);
    // drawFrame() is called directly, without the settling that step() adds, so work set off by
    // this frame is finished here.
    settle();
    return pixels;
}

void Harness::saveScreen(const std::string& name) {
    files::Path folder = buildFolder() / "screens";
    if (const Size stage = platform_.stage().size(); stage != PlatformConfig().stageSize) {
        folder /= std::to_string(stage.width) + 'x' + std::to_string(stage.height);
    }
    EXPECT_TRUE(files::replace(folder / (name + ".png"), screen().encodePng()));
}

}  // namespace brakkon::test
