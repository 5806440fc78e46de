/*
 * Reads the commanders from XML and finds them by `seq`; a commander's tank picture is looked up
 * in TankInfoList when it is asked for, so that catalogue must have been read by then.
 */
#include "data/AvataList.h"

#include "base/XmlNode.h"
#include "data/Lookup.h"
#include "data/TankInfoList.h"

namespace brakkon {

std::string AvataData::selectTankLabel() const {
    const TankInfoData* tank = TankInfoList::getInstance().getTankInfoData(selectTankId);
    return tank ? tank->fileName : "";
}

std::string AvataData::setTileline() const {
    if (tribe == "earth") return "title_earth_B";
    if (tribe == "pluto") return "title_pluto_B";
    if (tribe == "guardians") return "title_guradians_B";
    return "";
}

// The record is the shared one, not a copy: a `selectTankId` set through it is seen by all who
// hold it.
AvataData* AvataList::getAvataData(int seq) {
    return lookup::last(avatars_, &AvataData::seq, seq);
}

// Appending to a deque leaves pointers to earlier records good. Rows with a repeated `seq` are all
// kept.
void AvataList::parse(const XmlNode& root) {
    for (const XmlNode& row : root.children("avata")) {
        avatars_.push_back({.seq = row.integer("seq"),
                            .name = row.text("name"),
                            .sex = row.text("sex"),
                            .tank1id = row.integer("tank1id"),
                            .tank2id = row.integer("tank2id"),
                            .description = textOf(row.child("description")),
                            .tribe = row.text("tribe")});
    }
}

}  // namespace brakkon
