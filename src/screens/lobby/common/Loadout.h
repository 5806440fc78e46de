// The special weapons of one of the player's tanks: what its slots hold, what they offer and what is locked.
// It always reads the store as it is now. Slots count from 1.
#pragma once

#include <memory>
#include <string>

#include "data/ItemList.h"

namespace brakkon {

struct WebTankData;
struct WebTankOutfit;

class Loadout {
public:
    static constexpr int kSlots = 4;
    static constexpr std::size_t kOffers = 3;

    // Without a support tank's row, the main tank's.
    explicit Loadout(std::shared_ptr<WebTankData> supportTank = nullptr) : support_(std::move(supportTank)) {}

    bool isSupport() const { return support_ != nullptr; }

    // Null for an empty slot.
    const ItemData* equipped(int slot) const;
    // At most three, the most advanced first.
    ItemList::Items offer(int slot) const;
    bool isLocked(const ItemData& item) const;
    // The item's label in the sprite "item".
    std::string pictureOf(const ItemData& item) const;

private:
    const WebTankOutfit& tank() const;
    std::string race() const;

    std::shared_ptr<WebTankData> support_;
};

}  // namespace brakkon
