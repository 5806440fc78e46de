/*
 * Checks how a TextBlock is read from plain text or HTML, and how Font measures and renders one.
 * The parsing tests flatten a block into one string with describe() and compare that. The
 * Lettering tests mostly set two results of the same font side by side, so that the expected
 * values are differences and not the sizes of a particular typeface.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/Font.h"

namespace brakkon {
namespace {

// Each line as its alignment's initial, and its runs as colour:text.
std::string describe(const TextBlock& block) {
    std::string text;
    for (const TextLine& line : block) {
        // The cast indexes the literal, so this relies on Align counting Left, Center, Right from
        // zero.
        text += fmt::format("[{}", "LCR"[static_cast<int>(line.align)]);
        // Hex without padding turns 0x00ff00 into "ff00", and a line without runs comes out as
        // "[L]".
        for (const TextRun& run : line.runs) text += fmt::format(" {:x}:{}", run.color, run.text);
        text += ']';
    }
    return text;
}

TEST(TextBlocks, AreReadFromHtml) {
    const std::pair<const char*, const char*> cases[] = {
        {"a<FONT color=\"#00ff00\">b<font size='9'>c</font></font></font>d", "[L 1:a ff00:bc 1:d]"},
        {"<p align='center'>a<br/>b</p><p align=right>c</p>d", "[C 1:a][C 1:b][R 1:c][L 1:d]"},
        {"a\r\n\rb", "[L 1:a][L][L 1:b]"},
        {"&lt;&#44032;&#x41;&amp;amp; R&D; <b>1 < 2", "[L 1:<가A&amp; R&D; 1 < 2]"},
    };
    for (const auto& [html, expected] : cases) EXPECT_EQ(describe(htmlText(html, 1)), expected);
    EXPECT_EQ(describe(plainText("<b>\r\n&lt;", 1)), "[L 1:<b>][L 1:&lt;]");
}

struct Lettering : testing::Test {
    Fonts fonts;
    const Font& font = fonts.get("RIX");
};

TEST_F(Lettering, SpacingAndLeadingLieBetweenLettersAndLines) {
    const TextBlock text = plainText("가나다\n라", 0);
    const Size plain = font.measure(text, {});
    // Spacing counts between neighbours only: three letters have two gaps, 2 * -2 = -4, and two
    // lines have one, +5.
    EXPECT_EQ(font.measure(text, {.letterSpacing = -2, .leading = 5}),
              (Size{plain.width - 4, plain.height + 5}));
    EXPECT_EQ(font.render(plainText(std::string(500, 'W'), 0), {}).width(), 2048);
}

TEST_F(Lettering, ALineIsAlignedWithinTheWidest) {
    const auto inkOf = [&](Align align) {
        // The spaces make the first line the wider one but leave no ink, so the bounds are those
        // of the square alone.
        return font.render({{{{"          "}}}, {{{"■"}}, align}}, {.size = 30}).inkBounds();
    };
    const double spare = font.width("          ", 30) - font.width("■", 30);
    EXPECT_EQ(inkOf(Align::Right).x - inkOf(Align::Left).x, spare);
    EXPECT_NEAR(inkOf(Align::Center).x - inkOf(Align::Left).x, spare / 2, 0.5);
}

TEST_F(Lettering, AnOutlineReachesHalfItsSizeAndCoversNoLetter) {
    const TextBlock text = plainText("■■", 0xFFFFFF);
    const Bitmap plain = font.render(text, {.size = 30, .letterSpacing = -6});
    const Bitmap outlined =
        font.render(text, {.size = 30, .letterSpacing = -6, .outline = Outline{12, 0xFF0000}});
    // An outline of size 12 reaches 6 beyond the ink on the left and 6 on the right.
    EXPECT_EQ(outlined.inkBounds().width, plain.inkBounds().width + 12);
    const int middle = static_cast<int>(plain.inkBounds().center().y);
    const auto whites = [](auto row) { return std::ranges::count(row, 0xFFFFFFFF); };
    // The letters stand 6 closer together, where one letter's outline could run over its
    // neighbour; an equal count of white pixels shows that it does not.
    EXPECT_EQ(whites(outlined.row(middle + 4)), whites(plain.row(middle)));
    EXPECT_EQ(outlined.pixel(static_cast<int>(outlined.inkBounds().x) + 2, middle + 4), 0xFFFF0000);
}

}  // namespace
}  // namespace brakkon
