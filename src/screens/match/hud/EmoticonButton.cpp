/*
 * Lets the player pick an emoticon by sliding from the button onto a grid beside it. Moves keep
 * selected_ for the preview, and the release works out the cell once more and emits it through
 * chosen.
 */
#include "screens/match/hud/EmoticonButton.h"

#include "base/Numbers.h"
#include "engine/SoundManager.h"

namespace brakkon {
namespace {

// From the button.
constexpr Rect kGrid{-304, 13, 308, 123};
constexpr int kCell = 62;
constexpr int kColumns = 5;

}  // namespace

EmoticonButton::EmoticonButton() : Button("BTN_emoticon") {
    preview_->parentLayer = this;
    touchMove.connect(this, [this](const TouchEvent& event) { selected_ = emoticonAt(event.viewPoint()); });
    touchEnd.connect(this, &EmoticonButton::onRelease);
}

// Numbers run row by row from 1. A point 130 right and 70 down in the grid is column 2, row 1, and
// gives 2 + 5 + 1 = 8. The strict bounds keep the column below 5 and the row below 2, so 10 is the
// highest.
int EmoticonButton::emoticonAt(Point point) const {
    const Point inGrid = point - absolutePosition() - Point{kGrid.x, kGrid.y};
    if (inGrid.x <= 0 || inGrid.x >= kGrid.width || inGrid.y <= 0 || inGrid.y >= kGrid.height) return 0;
    return toInt32(inGrid.x / kCell) + toInt32(inGrid.y / kCell) * kColumns + 1;
}

void EmoticonButton::onRelease(const TouchEvent& event) {
    SoundManager::getInstance().play(SoundManager::kButtonSound);
    // Hides the preview whether or not the finger was let go over an emoticon.
    selected_ = 0;
    if (const int emoticon = emoticonAt(event.viewPoint())) chosen.emit(emoticon);
}

void EmoticonButton::render(VexelView& view) {
    Button::render(view);
    if (selected_ == 0) return;

    // Undoes the numbering of emoticonAt(): 8 gives column 2 and row 1, so x is -304 + 2.5 * 62 =
    // -149 and y is 75.
    const int column = (selected_ - 1) % kColumns;
    const int row = (selected_ - 1) / kColumns;
    preview_->moveTo({kGrid.x + (column + 0.5) * kCell, kGrid.y + row * kCell});
    // One sprite is drawn three times in the same spot, and the order matters: background,
    // highlight, then the emoticon on top.
    for (const std::string& part : {std::string("BG"), std::string("select"), std::to_string(selected_)}) {
        preview_->label = part;
        preview_->render(view);
    }
}

}  // namespace brakkon
