/*
 * Checks how sprites animate and where their pixels land. The play helper needs no view: it steps
 * a hand-made movie and returns the frames as a string. The other tests load one sprite file whose
 * picture is red on the left and green on the rest, so the boxes of the two colours reveal
 * position, mirroring, rotation and clipping together. The last tests cover brightness, frame
 * counting, bars and missing content.
 */
#include <functional>
#include <numbers>

#include "EngineTest.h"
#include "engine/MovieList.h"
#include "engine/ProgressBar.h"
#include "engine/SpriteManager.h"

namespace brakkon::test {
namespace {

// The frame of each step, with "!" where it sent its event.
std::string play(const std::vector<int>& delays, bool isStop, int steps, int firstFrame = 0) {
    MovieList movie;
    for (const int delay : delays)
        movie.addClip({._id = static_cast<int>(movie.list.size()), ._delayNum = delay});
    // The event belongs to the clip added last, so without clips there is nothing to attach it to.
    if (!delays.empty()) movie.addEvent("End");

    SpriteElement element;
    element.isStop = isStop;
    element.frameCount = firstFrame;
    std::string shown;
    element.frameEvent("End").connect(&element, [&] { shown += '!'; });
    for (int i = 0; i < steps; ++i) {
        // This call also advances the element and sends the event, so "!" is written before the
        // number of its frame. An empty movie returns null, shown as "-".
        const MovieElement* frame = movie.getMovieElement(element);
        shown += frame ? std::to_string(frame->_id) : "-";
    }
    return shown;
}

TEST(Animation, HoldsEachFrameForItsDelayAndSendsItsEventOnTheLastStep) {
    // The count rises before the frame is chosen, so the first frame shows one step less the first
    // time round: delays 3 and 2 give 0 0 1 1, then 0 0 0 1 1. A stopped movie stays on its last
    // frame and repeats the event each time that delay runs out. A start frame past the end
    // becomes 0 when looping and the last frame when stopped.
    EXPECT_EQ(play({1, 1, 1}, false, 5), "1!201!2");
    EXPECT_EQ(play({3, 2}, false, 9), "001!10001!1");
    EXPECT_EQ(play({2, 2}, true, 7), "01!11!11!1");
    EXPECT_EQ(play({}, false, 2), "--");
    EXPECT_EQ(play({5, 5}, false, 1, 7), "0");
    EXPECT_EQ(play({5, 5}, true, 1, 7), "1");
}

struct Sprites : EngineTest {
    // 40 by 20: the left quarter is red, the rest green.
    Sprites() {
        Bitmap picture = solidBitmap({40, 20}, kGreen);
        for (int y = 0; y < 20; ++y) std::ranges::fill(picture.row(y).first(10), kRed);
        SpriteBuilder()
            .picture(picture)
            .picture({200, 10}, kBlue)
            .picture({8, 8}, 0xFF404040)
            .label("DEFAULT", {{}})
            .label("offset", {{.x = 10}})
            .label("mirrored", {{.x = 10, .flipX = true}})
            .label("BAR", {{1}})
            .label("grey", {{.texture = 2, .delay = 100}})
            .push("flag");
        loadPushed();
    }
};

TEST_F(Sprites, ArePlacedMirroredTurnedAndClipped) {
    using enum MaskType;
    using Change = std::function<void(SpriteElement&)>;
    // The rectangle and type are captured by copy, because the table keeps the function after this
    // helper has returned.
    const auto masked = [](Rect rect, MaskType type) {
        return [=](SpriteElement& e) { e.setMask(rect, type); };
    };
    // The element stands at 100,100 and "offset" shifts its picture by 10, to 110..150. Flipping
    // the element mirrors that about x 100, giving 50..90 with red at 80..90; flipping the frame
    // mirrors the picture in place. A vertical mask from 105 with height 2 removes the top 5 rows
    // and keeps the other 15, so its height does not cut the bottom there. A horizontal mask that
    // leaves 4 pixels draws them, one that leaves 3.9 draws nothing.
    const struct {
        const char* label;
        Change change;
        Rect red, green;
    } cases[] = {
        {"offset", [](auto&) {}, {110, 100, 10, 20}, {120, 100, 30, 20}},
        {"offset", [](auto& e) { e._isFlipX = true; }, {80, 100, 10, 20}, {50, 100, 30, 20}},
        {"mirrored", [](auto&) {}, {140, 100, 10, 20}, {110, 100, 30, 20}},
        {"offset", [](auto& e) { e.scaleX = e.scaleY = 0.5; }, {105, 100, 5, 10}, {110, 100, 15, 10}},
        {"DEFAULT", [](auto& e) { e.rotation = std::numbers::pi / 2; }, {80, 100, 20, 10}, {80, 110, 20, 30}},
        {"DEFAULT", masked({0, 105, 800, 2}, MASK_TYPE_V), {100, 105, 10, 15}, {110, 105, 30, 15}},
        {"DEFAULT", masked({0, 50, 800, 58}, MASK_TYPE_V), {100, 100, 10, 8}, {110, 100, 30, 8}},
        {"DEFAULT", masked({120, 0, 300, 0}, MASK_TYPE_H), {}, {120, 100, 20, 20}},
        {"DEFAULT", masked({0, 0, 104, 0}, MASK_TYPE_H), {100, 100, 4, 20}, {}},
        {"DEFAULT", masked({0, 0, 103.9, 0}, MASK_TYPE_H), {}, {}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        const auto element = layer->add<SpriteElement>({100, 100}, "flag", expected.label);
        expected.change(*element);
        const Bitmap pixels = screen();
        EXPECT_EQ(boxOf(pixels, kRed), expected.red);
        EXPECT_EQ(boxOf(pixels, kGreen), expected.green);
        // Without this the next case would measure this sprite's pixels as well.
        element->dispose();
    }
}

TEST_F(Sprites, AlphaFadesBelowOneAndBrightensAbove) {
    layer->add<SpriteElement>({0, 0}, "flag", "grey")->alpha = 0.5;
    layer->add<SpriteElement>({10, 0}, "flag", "grey")->alpha = 3;
    const Bitmap pixels = screen();
    // The grey is 0x40 on black: half of it is 0x20 and three times it is 0xC0.
    EXPECT_NEAR(pixels.pixel(4, 4) & 0xFF, 0x20, 1);
    EXPECT_NEAR(pixels.pixel(14, 4) & 0xFF, 0xC0, 1);
}

TEST_F(Sprites, AnimateOnlyWhileDrawnAndTwiceAsFastUnderAMask) {
    const auto plain = layer->add<SpriteElement>({}, "flag", "grey");
    const auto hidden = layer->add<SpriteElement>({}, "flag", "grey");
    const auto masked = layer->add<SpriteElement>({}, "flag", "grey");
    hidden->visble = false;
    masked->setMask({0, 0, 100, 100});
    step(3);
    plain->setLabel("grey");
    // The frame's delay of 100 keeps the count from starting over within three steps. Setting the
    // label it already has must not reset the count either.
    EXPECT_EQ(plain->delayCount, 3);
    EXPECT_EQ(hidden->delayCount, 0);
    EXPECT_EQ(masked->delayCount, 6);
}

TEST_F(Sprites, ABarDrawsItsPartAndLeavesTheNextSpriteWhole) {
    // The bar's picture is 200 wide, so a value of 0.5 shows 100 pixels. The sprite drawn after it
    // must not inherit that cut.
    layer->add<ProgressBar>({0, 0}, "flag")->value = 0.5;
    layer->add<SpriteElement>({0, 50}, "flag");
    const Bitmap pixels = screen();
    EXPECT_EQ(boxOf(pixels, kBlue), (Rect{0, 0, 100, 10}));
    EXPECT_EQ(boxOf(pixels, kGreen), (Rect{10, 50, 30, 20}));
}

TEST_F(Sprites, WhatIsMissingDrawsNothingAndIsListed) {
    layer->add<SpriteElement>({}, "flag", "nowhere");
    step();
    layer->add<SpriteElement>({}, "flag");
    // Disposing with true also takes the shared "flag" content away, so the element added just
    // before finds nothing to draw and the sprite itself is listed as missing.
    make<SpriteElement>("flag")->dispose(true);
    EXPECT_EQ(boxOf(screen(), kRed), Rect{});
    EXPECT_THAT(missing(), testing::ElementsAre("sprite flag", "sprite flag:nowhere"));
}

}  // namespace
}  // namespace brakkon::test
