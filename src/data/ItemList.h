// The catalogue of special items, as the lobby offers them for a tank's four slots.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Singleton.h"
#include "data/Catalogue.h"

namespace brakkon {

struct ItemData {
    // A copy that belongs to no slot.
    ItemData clone() const;
    // The label of its icon for a tank of that race (in any case).
    std::string pictureFor(std::string_view race) const;

    int seq = 0;
    std::string name;
    std::string label;       // Of its icon. The teleport shot's icons add the race group to it.
    std::string enableRace;  // "ALL", or one race in capitals.
    int equipSlot = 0;
    int equipIndex = 0;
    int unlockLevel = 0;
    std::string description;   // In narrow lines, for the tooltip.
    std::string description2;  // In wide ones.
};

class ItemList final : public Catalogue, public Singleton<ItemList> {
public:
    using Items = std::vector<const ItemData*>;

    // What a race (in any case) can equip, by slot number: its own items, then those of every race.
    // Empty for an empty name.
    std::map<int, Items> getTribeItem(std::string_view race) const;
    const ItemData* getItemInfo(int seq) const;
    // What a race (in capitals) unlocks at exactly this level.
    Items getUnlockItems(int level, std::string_view race) const;
    const ItemData* getRandomItem() const;

    const std::deque<ItemData>& itemDataList() const { return items_; }
    const std::map<std::string, int>& objUnlockCondition() const { return slotUnlockLevels_; }

private:
    friend Singleton;

    ItemList() : Catalogue("ItemList.xml") {}
    void parse(const XmlNode& root) override;

    std::deque<ItemData> items_;
    std::map<std::string, int> slotUnlockLevels_{
        {"slot1UnlockLV", 1}, {"slot2UnlockLV", 1}, {"slot3UnlockLV", 1}, {"slot4UnlockLV", 1}};
};

}  // namespace brakkon
