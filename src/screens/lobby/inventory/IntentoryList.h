// The inventory's grid: columns of three skins, which are dragged sideways behind a window.
#pragma once

#include <vector>

#include "screens/lobby/common/ScrollList.h"
#include "screens/lobby/inventory/InventoryListItem.h"

namespace brakkon {

class IntentoryList final : public ScrollList {
public:
    IntentoryList();

    // Redraws every slot from its row.
    void update();
    // The share of the columns that the window shows.
    double shownShare() const;

    Signal<const SkinRow&> END_ITEM;

private:
    void select(InventoryListItem& item);

    std::vector<Ref<InventoryListItem>> vecItem;
};

}  // namespace brakkon
