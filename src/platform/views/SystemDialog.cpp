/*
 * Builds a modal dialog as a tree: a view over the whole stage that dims it, a scaled panel
 * centred on that, and the text box and buttons inside the panel. The text is wrapped first,
 * because its height decides that of the panel and so where the buttons go. A click and BACK both
 * end in answer(), which disposes of the dialog and then emits the button's index.
 */
#include "platform/views/SystemDialog.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "platform/Pixel.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/views/Controls.h"
#include "platform/views/Painting.h"
#include "platform/views/TextBox.h"

namespace brakkon {
namespace {

// The layout is for a stage of this size, and is scaled to any other.
constexpr Size kDesignSize{800, 480};
constexpr int kPanelWidth = 500;
constexpr int kPadding = 18;
constexpr int kTitleHeight = 60;
constexpr int kWellPadding = 16;
// 500 - 2 * (18 + 16) = 432, of which a wrapped line may fill 416, since kTextMargin is kept free
// on both sides.
constexpr int kTextWidth = kPanelWidth - 2 * (kPadding + kWellPadding);
constexpr int kTextMargin = 8;
constexpr std::size_t kMaxLines = 9;
constexpr Size kButtonSize{170, 54};
constexpr int kButtonFontSize = 24;
constexpr int kFooterHeight = kButtonSize.height + 2 * kPadding;
constexpr TextStyle kTitleStyle{.size = 26, .outline = Outline{6, palette::kOutline}};
constexpr TextStyle kTextStyle{.size = 20, .leading = 6};
constexpr std::uint32_t kDimming = pixel::of(0x080B1C, 160);

// The longest start of a text that fits on a line, ending at a blank if it can. At least one character.
std::size_t fittingLength(std::string_view text, const Font& font) {
    std::size_t length = 0;
    std::size_t lastBlank = 0;
    for (std::string_view rest = text; !rest.empty();) {
        // `length` does not count this blank yet, so lastBlank is the index of the blank itself:
        // if "ab cd" gets too wide at its c, 2 is returned. A leading blank gives 0, which counts
        // as no blank.
        if (takeCharacter(rest) == ' ') lastBlank = length;
        const std::size_t longer = text.size() - rest.size();
        // The first character is taken however wide it is. So the result is 0 only for an empty
        // text, and the loop in wrapped() has less left each time.
        if (length > 0 &&
            font.width(text.substr(0, longer), kTextStyle.size) > kTextWidth - 2 * kTextMargin) {
            return lastBlank > 0 ? lastBlank : length;
        }
        length = longer;
    }
    return length;
}

TextBlock wrapped(const std::string& text, const Font& font) {
    TextBlock lines;
    for (const TextLine& paragraph : plainText(text, palette::kWhite)) {
        std::string_view rest = paragraph.runs.front().text;
        // Runs at least once, so that an empty paragraph stays as an empty line. trim() drops the
        // blank at which a line was broken.
        do {
            const std::size_t length = fittingLength(rest, font);
            lines.push_back({{{std::string(rest.substr(0, length)), palette::kWhite}}, Align::Center});
            rest = trim(rest.substr(length));
        } while (!rest.empty());
    }
    return lines;
}

class Panel final : public View {
public:
    // Everything but the text adds 60 + 2 * 16 + 90 = 182 to the height. paint() takes the title
    // and the footer off again, which leaves textHeight + 32 for the well.
    Panel(std::string title, int textHeight)
        : View({kPanelWidth, kTitleHeight + textHeight + 2 * kWellPadding + kFooterHeight}),
          title_(std::move(title)) {}

private:
    Bitmap paint() override {
        Bitmap look(size());
        fillOutlined(look, areaOf(size()), 20, palette::kPanel);
        const double wellHeight = look.height() - kTitleHeight - kFooterHeight;
        fillShape(look, {kPadding, kTitleHeight, kPanelWidth - 2 * kPadding, wellHeight}, 12, palette::kWell);
        const Bitmap title =
            platform().fonts().get("YGO").render(plainText(title_, palette::kTitle), kTitleStyle);
        paintOver(look, title, (kPanelWidth - title.width()) / 2, (kTitleHeight - title.height()) / 2 + 2);
        return look;
    }

    std::string title_;
};

Ref<TextBox> makeText(const std::string& text) {
    const Font& font = platform().fonts().get("YGO");
    TextBlock lines = wrapped(text, font);
    // Measured on empty lines, at most kMaxLines of them: a text of 12 lines gets a box for 9 and
    // has to be scrolled, hence the touchable box. The count must be read before `lines` is moved
    // away.
    const int height = font.measure(TextBlock(std::min(lines.size(), kMaxLines)), kTextStyle).height;
    const auto box = make<TextBox>(Size{kTextWidth, height}, "YGO", kTextStyle);
    box->setLines(std::move(lines));
    box->setPosition({kPadding + kWellPadding, kTitleHeight + kWellPadding});
    box->setTouchable(true);
    return box;
}

}  // namespace

Ref<SystemDialog> SystemDialog::show(const std::string& title, const std::string& text,
                                     const std::vector<std::string>& buttons) {
    const Ref<SystemDialog> dialog(new SystemDialog(title, text, buttons));
    platform().stage().addSystemView(dialog);
    return dialog;
}

// Without buttons lastButton_ is -1, and BACK answers that.
SystemDialog::SystemDialog(const std::string& title, const std::string& text,
                           const std::vector<std::string>& buttons)
    : View(platform().stage().size()), title_(title), lastButton_(static_cast<int>(buttons.size()) - 1) {
    setTouchable(true);
    const auto box = makeText(text);
    const auto panel = make<Panel>(title, box->size().height);
    panel->addChild(box);
    addButtons(*panel, buttons);

    const Rect stage = areaOf(size());
    // The smaller ratio lets the whole design fit: a stage of 1200 x 960 gives min(1.5, 2) = 1.5.
    // bounds() includes the scale, so this must come before the centring.
    panel->setScale(std::min(stage.width / kDesignSize.width, stage.height / kDesignSize.height));
    const Point corner = stage.center() - panel->bounds().center();
    panel->setPosition({std::round(corner.x), std::round(corner.y)});
    addChild(panel);
}

void SystemDialog::addButtons(View& panel, const std::vector<std::string>& labels) {
    constexpr int kPitch = kButtonSize.width + kPadding;
    // Centres the row: two buttons take 188 + 170 = 358, so the first starts at (500 - 358) / 2 =
    // 71 and the second at 259.
    const int left = (kPanelWidth - lastButton_ * kPitch - kButtonSize.width) / 2;
    const int top = panel.size().height - kPadding - kButtonSize.height;
    for (int index = 0; const std::string& label : labels) {
        const auto role = index == 0 ? PushButton::Role::Main : PushButton::Role::Other;
        const auto button = make<PushButton>(label, kButtonSize, kButtonFontSize, role);
        button->setPosition({static_cast<double>(left + index * kPitch), static_cast<double>(top)});
        // `index` is captured by value, because the loop goes on counting it up.
        button->clicked.connect(this, [this, index] { answer(index); });
        panel.addChild(button);
        ++index;
    }
}

Bitmap SystemDialog::paint() {
    Bitmap look(size());
    for (int y = 0; y < look.height(); ++y) std::ranges::fill(look.row(y), kDimming);
    return look;
}

bool SystemDialog::onBack() {
    answer(lastButton_);
    return true;
}

void SystemDialog::answer(int button) {
    dispose();
    answered.emit(button);
}

}  // namespace brakkon
