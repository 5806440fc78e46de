/*
 * Lays out the whole tooltip in its constructor, so another item needs another tooltip. Each item
 * gets its picture, level, name and description on the background. For an item that the loadout
 * calls locked, the level turns red and a lock and a hint are added.
 */
#include "screens/lobby/main/slots/ItemToolTip.h"

#include "panels/Lettering.h"
#include "screens/lobby/common/Sprites.h"
#include "screens/lobby/common/SteadyElement.h"

namespace brakkon {
namespace {

using namespace lettering;

constexpr Point kPicture{16, 14};
constexpr Point kLevel{46, 88};
constexpr Point kLock{32, 102};
constexpr Point kName{88, 26};
constexpr Point kHint{88, 50};
constexpr Point kDescription{88, 96};
constexpr std::uint32_t kLockedColor = 0xFF3535;

}  // namespace

ItemToolTip::ItemToolTip(const ItemData& item, const Loadout& loadout) {
    loadDirectly({"/ui/main/itemscript_bg.spr"});
    const bool isOutOfReach = loadout.isLocked(item);
    // Colours the level here and the hint at the end; the name stays yellow either way.
    const std::uint32_t color = isOutOfReach ? kLockedColor : kWhite;

    add<SteadyElement>({}, "itemscript_bg");
    add<SpriteElement>(kPicture, "item", loadout.pictureOf(item));
    add<Label>(kLevel, "Lv." + std::to_string(item.unlockLevel), line(18, Align::Center, color));
    add<Label>(kName, item.name, gothic(line(18, Align::Left, kYellow)));
    add<Label>(kDescription, item.description, gothic(line(16, Align::Left)));
    if (!isOutOfReach) return;
    add<SpriteElement>(kLock, "icon_lock");
    add<Label>(kHint, "상점에서 레벨업 하세요.", gothic(line(16, Align::Left, color)));
}

}  // namespace brakkon
