/*
 * Loads skins from XML into a table keyed by name, and looks them up by number, by name or by
 * chance. The pointers it gives lead into that table; null means no skin.
 */
#include "data/SkinList.h"

#include "base/XmlNode.h"
#include "data/Lookup.h"

namespace brakkon {

// A linear search in the order of the names, whereas getSkinForName() uses the table's key.
const SkinData* SkinList::getSkinForID(int seq) const {
    return lookup::first(std::views::values(skins_), &SkinData::seq, seq);
}

const SkinData* SkinList::getSkinForName(const std::string& name) const {
    return lookup::byKey(skins_, name);
}

// Two draws: the first decides whether there is a skin, the second picks one. An empty table gives
// null either way.
const SkinData* SkinList::getRandomSkin() const {
    constexpr double kChanceOfSkin = 0.5;
    return platform().random().next() > kChanceOfSkin ? nullptr : lookup::random(std::views::values(skins_));
}

// Of two rows with the same name, the later stands.
void SkinList::parse(const XmlNode& root) {
    for (const XmlNode& row : root.children("skin")) {
        skins_[row.text("name")] = {.seq = row.integer("seq"),
                                    .name = row.text("name"),
                                    .displayName = row.text("displayName"),
                                    .sprName = row.text("sprName"),
                                    .weaponsprName = row.text("weaponsprName"),
                                    .shootSound = row.text("shootSound"),
                                    .expSound = row.text("expSound")};
    }
}

}  // namespace brakkon
