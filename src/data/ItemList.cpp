/*
 * Reads the items and the slots' unlock levels from XML and answers by race, level or `seq`. The
 * lists it gives out hold pointers to the catalogue's own records; clone() is for a copy that may
 * be changed.
 */
#include "data/ItemList.h"

#include "base/Text.h"
#include "base/XmlNode.h"
#include "data/Lookup.h"
#include "data/WeaponData.h"

namespace brakkon {
namespace {

constexpr std::string_view kEveryRace = "ALL";

}  // namespace

// The copy belongs to no slot yet, so both equipment fields go back to 0.
ItemData ItemData::clone() const {
    ItemData copy = *this;
    copy.equipSlot = 0;
    copy.equipIndex = 0;
    return copy;
}

// One item has a picture for each race. The case of `race` does not matter, and any race but earth
// and pluto, even an empty one, gets the Guardians picture.
std::string ItemData::pictureFor(std::string_view race) const {
    if (seq != item::kTeleportShot) return label;
    const std::string tribe = toLowerAscii(race);
    if (tribe == "earth") return "TeleportShotEarth";
    return tribe == "pluto" ? "TeleportShotPluto" : "TeleportShotGuardians";
}

std::map<int, ItemList::Items> ItemList::getTribeItem(std::string_view race) const {
    std::map<int, Items> slots;
    if (race.empty()) return slots;
    // Two passes put the race's own items ahead of the common ones in each slot.
    for (const std::string_view owner : {race, kEveryRace}) {
        for (const ItemData& item : items_) {
            if (toLowerAscii(item.enableRace) == toLowerAscii(owner)) slots[item.equipSlot].push_back(&item);
        }
    }
    return slots;
}

const ItemData* ItemList::getItemInfo(int seq) const {
    return lookup::last(items_, &ItemData::seq, seq);
}

ItemList::Items ItemList::getUnlockItems(int level, std::string_view race) const {
    return lookup::all(items_, [&](const ItemData& item) {
        // Unlike in getTribeItem(), case counts here: "earth" does not match "Earth".
        return item.unlockLevel == level && (item.enableRace == kEveryRace || item.enableRace == race);
    });
}

const ItemData* ItemList::getRandomItem() const {
    return lookup::random(items_);
}

void ItemList::parse(const XmlNode& root) {
    // The map's keys are the names of the root's attributes, so a new key is enough to have
    // another level read.
    for (auto& [attribute, level] : slotUnlockLevels_) level = root.integer(attribute.c_str());
    for (const XmlNode& row : root.children("gameItem")) {
        items_.push_back({.seq = row.integer("itemIndex"),
                          .name = row.text("itemName"),
                          .label = row.text("label"),
                          .enableRace = row.text("enableRace"),
                          .equipSlot = row.integer("equipSlot"),
                          .equipIndex = row.integer("equipIndex"),
                          .unlockLevel = row.integer("unlockLv"),
                          .description = textOf(row.child("description")),
                          .description2 = textOf(row.child("description2"))});
    }
}

}  // namespace brakkon
