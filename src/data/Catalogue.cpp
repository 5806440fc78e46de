/*
 * Loads a catalogue's file, parses it as XML and hands the root to the derived class's parse(),
 * which stores the records. `complete` is emitted only after that, so users of the data wait for
 * it. Two helpers clean up element text for the derived classes.
 */
#include "data/Catalogue.h"

#include "base/Text.h"
#include "base/XmlNode.h"
#include "data/AvataList.h"
#include "data/DecoList.h"
#include "data/ItemList.h"
#include "data/MapList.h"
#include "data/MessageList.h"
#include "data/SkinList.h"
#include "data/TankInfoList.h"
#include "data/TankList.h"
#include "data/TipList.h"
#include "data/WeaponEffectList.h"
#include "data/WeaponList.h"
#include "platform/Platform.h"

namespace brakkon {

Catalogue::Catalogue(std::string_view fileName) : path_("assets/data/" + std::string(fileName)) {}

void Catalogue::read() {
    platform().loadFile(path_,
                        {this, [this](const std::optional<Bytes>& file) {
                             // Both failures return before `complete`, so nobody who waits for it
                             // goes on with an empty catalogue.
                             if (!file) return platform().fail("cannot read the catalogue " + path_);
                             if (!readText(asText(*file)))
                                 return platform().fail("the catalogue " + path_ + " is not well-formed XML");
                             complete.emit();
                         }});
}

bool Catalogue::readText(std::string_view xml) {
    const XmlNode root = XmlNode::parse(xml);
    // Malformed text never reaches parse(), so the records read earlier stay as they were.
    if (root.exists()) parse(root);
    return root.exists();
}

std::string Catalogue::textOf(const XmlNode& element) {
    return std::string(trim(element.content()));
}

std::string Catalogue::linesOf(const XmlNode& element) {
    // Trimming comes first, so a "%10" at either end survives as a line break: " %10Hello "
    // becomes a break and "Hello".
    return replaceAll(textOf(element), "%10", "\n");
}

std::vector<Catalogue*> allCatalogues() {
    return {&TankList::getInstance(), &WeaponList::getInstance(),      &MapList::getInstance(),
            &DecoList::getInstance(), &SkinList::getInstance(),        &AvataList::getInstance(),
            &ItemList::getInstance(), &TankInfoList::getInstance(),    &MessageList::getInstance(),
            &TipList::getInstance(),  &WeaponEffectList::getInstance()};
}

}  // namespace brakkon
