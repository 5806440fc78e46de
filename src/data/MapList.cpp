/*
 * Fills a table of maps, keyed by name, from the rows of the catalogue's XML, then finds a map by
 * its number or draws one at random. Callers get a pointer into that table, or null when nothing
 * fits.
 */
#include "data/MapList.h"

#include "base/XmlNode.h"
#include "data/Lookup.h"

namespace brakkon {

// Searches in the order of the names, so of two maps with one number, the name that sorts first
// wins.
const MapData* MapList::getMapData(int seq) const {
    return lookup::first(std::views::values(maps_), &MapData::seq, seq);
}

const MapData* MapList::getRandomMap() const {
    return lookup::random(std::views::values(maps_));
}

void MapList::parse(const XmlNode& root) {
    for (const XmlNode& row : root.children("map")) {
        // A later row with the same name replaces the earlier one.
        maps_[row.text("name")] = {.seq = row.integer("seq"),
                                   .name = row.text("name"),
                                   .race = row.text("race"),
                                   .displayName = row.text("displayName"),
                                   .geo = row.text("geo"),
                                   .color1 = row.integer("color1"),
                                   .color2 = row.integer("color2"),
                                   .back = row.text("back"),
                                   .bw = row.integer("bw"),
                                   .bh = row.integer("bh"),
                                   .music = row.text("music")};
    }
}

}  // namespace brakkon
