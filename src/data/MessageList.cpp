/*
 * Reads texts by code and a commander's lines from XML, then gives the text of a code or a random
 * line.
 */
#include "data/MessageList.h"

#include "base/XmlNode.h"
#include "data/Lookup.h"

namespace brakkon {

// The table is asked first, so a text listed under 0 would still be returned.
std::string MessageList::getMessage(int code) const {
    if (const std::string* text = lookup::byKey(messages_, code)) return *text;
    return code == 0 ? "" : "알수없는 메시지(" + std::to_string(code) + ")";
}

std::string MessageList::getAvatarText() const {
    return lookup::randomText(avatarLines_);
}

// A repeated id keeps its later text, while repeated avatar lines each keep a place in the draw.
void MessageList::parse(const XmlNode& root) {
    for (const XmlNode& row : root.children("Message")) messages_[row.integer("id")] = linesOf(row);
    for (const XmlNode& row : root.children("Avatar")) avatarLines_.push_back(linesOf(row));
}

}  // namespace brakkon
