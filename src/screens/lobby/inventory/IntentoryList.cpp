/*
 * Fills the scrolling grid with one slot for each inventory row, in the order of webInfo()'s list,
 * and keeps at most one slot marked. A touch marks its slot and passes the row on through
 * END_ITEM. The slots are made once, in the constructor, so the inventory must have arrived
 * before.
 */
#include "screens/lobby/inventory/IntentoryList.h"

#include <algorithm>

#include "web/WebInfo.h"

namespace brakkon {
namespace {

constexpr std::size_t kRows = 3;
constexpr std::size_t kShownColumns = 4;
constexpr ScrollList::Frame kFrame{.position = {24, 85},
                                   .clip = {24, 85, 533, 367},
                                   .dragThreshold = kRows * kShownColumns,
                                   .axis = MaskType::MASK_TYPE_H,
                                   .pitch = 134,
                                   .rowsPerLine = kRows,
                                   .pitchInLine = 123};

}  // namespace

IntentoryList::IntentoryList() : ScrollList(kFrame) {
    reset(webInfo().vecWebInvenData.size());
    for (const SkinRow& row : webInfo().vecWebInvenData) {
        const auto item = make<InventoryListItem>(row);
        // Captured as a plain pointer: vecItem owns the item, and a Ref inside the item's own
        // signal would make it hold itself.
        item->released.connect(this, [this, touched = item.get()](Point at) {
            // A finger lifted outside the window selects nothing.
            if (showsPoint(at)) select(*touched);
        });
        addRow(vecItem.size(), item);
        vecItem.push_back(item);
    }
}

void IntentoryList::update() {
    for (const auto& item : vecItem) item->update();
}

void IntentoryList::select(InventoryListItem& item) {
    for (const auto& other : vecItem) other->deactivate();
    item.activate();
    END_ITEM.emit(item.row);
}

double IntentoryList::shownShare() const {
    // Rounded up to whole columns: 13 skins need 5, so the share is 4 / 5 = 0.8. Up to 12 skins,
    // or none, give 1.
    const std::size_t columns = std::max(kShownColumns, (vecItem.size() + kRows - 1) / kRows);
    return 1.0 * kShownColumns / static_cast<double>(columns);
}

}  // namespace brakkon
