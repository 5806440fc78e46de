/*
 * Draws the kind of the next tip card and reads the texts and pictures it can show.
 */
#include "data/TipList.h"

#include "base/XmlNode.h"
#include "data/Lookup.h"

namespace brakkon {

TipChoice TipList::getRandomTip() const {
    constexpr double kTankTipAbove = 0.7;
    constexpr double kWeaponTipAbove = 0.4;
    const double draw = platform().random().next();
    // A draw of 0.8 gives a tank card, 0.7 exactly a weapon card, and 0.4 a picture card if there
    // are pictures.
    if (draw > kTankTipAbove) return {TipChoice::Kind::TankTip, ""};
    if (draw > kWeaponTipAbove || images_.empty()) return {TipChoice::Kind::WeaponTip, ""};
    return {TipChoice::Kind::ImageTip, lookup::randomText(images_)};
}

std::string TipList::getRandomTextTip() const {
    return lookup::randomText(tips_);
}

void TipList::parse(const XmlNode& root) {
    for (const XmlNode& row : root.children("tip")) tips_.push_back(linesOf(row));
    for (const XmlNode& row : root.children("image")) images_.push_back(textOf(row));
}

}  // namespace brakkon
