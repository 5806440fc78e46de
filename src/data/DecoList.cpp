/*
 * Keeps the decorations in a map by name, so a search by name uses the key, while one by `seq`
 * goes through the values in name order.
 */
#include "data/DecoList.h"

#include "base/XmlNode.h"
#include "data/Lookup.h"

namespace brakkon {

const DecoData* DecoList::getDecoForID(int seq) const {
    return lookup::first(std::views::values(decos_), &DecoData::seq, seq);
}

const DecoData* DecoList::getDecoForName(const std::string& name) const {
    return lookup::byKey(decos_, name);
}

const DecoData* DecoList::getRandomDeco() const {
    return lookup::random(std::views::values(decos_));
}

void DecoList::parse(const XmlNode& root) {
    for (const XmlNode& row : root.children("deco")) {
        // A repeated name overwrites the earlier record in place, and pointers to it then show the
        // new values.
        decos_[row.text("name")] = {
            .seq = row.integer("seq"), .name = row.text("name"), .sprName = row.text("sprName")};
    }
}

}  // namespace brakkon
