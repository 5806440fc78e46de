// One skin's slot in the inventory's grid.
#pragma once

#include <array>

#include "engine/Label.h"
#include "screens/lobby/common/ListRow.h"
#include "screens/lobby/inventory/Skins.h"

namespace brakkon {

class InventoryListItem final : public ListRow {
public:
    explicit InventoryListItem(SkinRow ivData);

    void update();
    void activate() { selection_->visble = true; }
    void deactivate() { selection_->visble = false; }

    // Where in the view the finger was lifted.
    Signal<Point> released;

    const SkinRow row;

private:
    struct AbilityMark {
        Ref<SpriteElement> icon;
        Ref<Label> value;
    };

    Ref<SpriteElement> selection_;
    Ref<SpriteElement> mountedMark_;
    std::array<AbilityMark, 2> abilities_;
};

}  // namespace brakkon
