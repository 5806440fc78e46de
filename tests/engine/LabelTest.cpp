/*
 * Measures what a label puts on the screen: nothing before its first draw, then its alignment,
 * styling, clipping and texture use. Each test adds labels to the shared layer, renders with
 * screen() and finds the text again by colour through boxOf, so labels measured in one picture
 * need different colours. Glyph edges are compared with a tolerance, mask edges exactly.
 */
#include "EngineTest.h"
#include "engine/Label.h"
#include "platform/Gpu.h"

namespace brakkon::test {
namespace {

using Labels = EngineTest;

TEST_F(Labels, ShowNothingUntilDrawnAndAreAlignedByTheirSize) {
    const auto label = layer->add<Label>({400, 200}, "대전하기", 2147483647, 30);
    EXPECT_EQ(boxOf(screen(), kWhite), Rect{});

    label->draw();
    const Rect left = boxOf(screen(), kWhite);
    EXPECT_NEAR(left.x, 402, 4);
    EXPECT_NEAR(left.width, label->width(), 16);

    label->align = Align::Center;
    label->valign = VAlign::Center;
    // draw() is not called again here: the new alignment alone must show in the next picture.
    const Rect centred = boxOf(screen(), kWhite);
    EXPECT_NEAR(centred.center().x, 400, 3);
    EXPECT_NEAR(centred.center().y, 200, 3);
}

TEST_F(Labels, TakeScaleLinesColourSpansAndAnOutline) {
    const auto plain = layer->add<Label>({0, 0}, "우우우우", LabelStyle{.color = kWhite, .size = 40});
    const auto narrow =
        layer->add<Label>({0, 100}, "우우우우", LabelStyle{.color = kBlue, .size = 40, .scaleX = 0.5});
    Bitmap pixels = screen();
    EXPECT_EQ(narrow->width(), plain->width() / 2);
    EXPECT_NEAR(boxOf(pixels, kBlue).width, boxOf(pixels, kWhite).width / 2, 2);

    narrow->dispose();
    plain->setHtmltext("우우우우<br><font color='#FF0000'>우</font>");
    plain->setOutLine(6, kGreen);
    pixels = screen();
    EXPECT_EQ(plain->text(), "우우우우\n우");
    EXPECT_GT(boxOf(pixels, kRed).y, boxOf(pixels, kWhite).bottom());
    // An outline of 6 is expected to show 3 pixels beyond the fill, half its width.
    EXPECT_NEAR(boxOf(pixels, kGreen).right(), boxOf(pixels, kWhite).right() + 3, 1);
}

TEST_F(Labels, AreClippedByAMask) {
    const auto label = layer->add<Label>({100, 100}, "■", LabelStyle{.color = kWhite, .size = 60});
    // Each mask replaces the one before. The glyph straddles y 135, so the first leaves its lower
    // part, the second its upper part, and the third, starting at 300, misses it.
    label->setMask({0, 135, 800, 100}, MaskType::MASK_TYPE_V);
    EXPECT_EQ(boxOf(screen(), kWhite).y, 135);
    label->setMask({0, 0, 800, 135}, MaskType::MASK_TYPE_V);
    EXPECT_EQ(boxOf(screen(), kWhite).bottom(), 135);
    label->setMask({0, 300, 800, 100}, MaskType::MASK_TYPE_V);
    EXPECT_EQ(boxOf(screen(), kWhite), Rect{});
}

TEST_F(Labels, KeepOneTextureHoweverOftenTheyChange) {
    const int textures = platform().gpu().textureCount();
    const auto label = layer->add<Label>({}, "", LabelStyle{});
    // The step after each text gives every change a frame of its own, so a texture left behind
    // would raise the count.
    for (int second = 0; second < 5; ++second, step()) label->setText(std::to_string(second));
    EXPECT_EQ(platform().gpu().textureCount(), textures + 1);
    label->dispose();
    EXPECT_EQ(platform().gpu().textureCount(), textures);
}

}  // namespace
}  // namespace brakkon::test
