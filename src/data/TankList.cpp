/*
 * Reads the tank rows into a deque and finds models there by id, by sprite path or at random. A
 * look-up by id gives a copy that the caller may change; the others give pointers to the
 * catalogue's own records.
 */
#include "data/TankList.h"

#include "base/Text.h"
#include "base/XmlNode.h"
#include "data/Lookup.h"

namespace brakkon {

std::optional<TankData> TankList::getTankForID(int id, int decoID) const {
    const TankData* model = lookup::first(tanks_, &TankData::id, id);
    if (!model) return std::nullopt;
    TankData copy = *model;
    // Only the copy changes, so the shared model keeps its sprite: "x_3.spr" becomes "x_5.spr".
    if (decoID == kUpgradedLook) copy.sprName = replaceFirst(copy.sprName, "_3.spr", "_5.spr");
    return copy;
}

const TankData* TankList::getRandomTank() const {
    return lookup::random(tanks_);
}

const TankData* TankList::getTank(std::string_view tankName) const {
    const std::string wanted = toLowerAscii(tankName);
    for (const TankData& tank : tanks_) {
        // An empty name is contained in every path and so gives the first tank.
        if (toLowerAscii(tank.sprName).find(wanted) != std::string::npos) return &tank;
    }
    return nullptr;
}

void TankList::parse(const XmlNode& root) {
    for (const XmlNode& row : root.children("tank")) {
        tanks_.push_back({.id = row.integer("id"),
                          .hp = row.integer("hp"),
                          .defance = row.integer("defance"),
                          .displayName = row.text("displayName"),
                          .weapon = row.text("defaultWeapon"),
                          .sprName = row.text("sprName"),
                          .group = row.text("group")});
    }
}

}  // namespace brakkon
