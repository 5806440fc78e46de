/*
 * Shows the effects that lie on a tank. BuffList holds them by item index and moves them to the
 * tank as it draws; it is rendered once per layer, so that some buffs lie behind the tank and
 * others in front.
 */
#include "battle/tank/Buff.h"

#include <algorithm>

#include "data/WeaponData.h"

namespace brakkon {
namespace {

bool isGuard(const WeaponData& wd) {
    return wd.itemIndex == item::kShield || wd.itemIndex == item::kCounterAttack;
}

bool hasOwnSprite(const WeaponData& wd) {
    return !isGuard(wd) && !wd.sprName.empty();
}

}  // namespace

// A guard uses its effect's sprite even if it has one of its own, and starts under an empty label
// until flash(). Only a buff that falls back on its effect's sprite without being a guard is drawn
// behind the tank.
Buff::Buff(const WeaponData& wd)
    : GameObject(hasOwnSprite(wd) ? wd.sprName : wd.effName, isGuard(wd) ? "" : "Buff"),
      drawType(isGuard(wd) || hasOwnSprite(wd) ? DRAW_FRONT : DRAW_BACK) {
    itemIndex = wd.itemIndex;
}

void Buff::flash() {
    setLabel("Hit");
    awaitFrameEvent("End", this, &Buff::endHandler);
}

void BuffList::addBuff(const WeaponData& wd) {
    if (!find(wd.itemIndex)) buffs_.push_back(make<Buff>(wd));
}

void BuffList::removeBuff(const WeaponData& wd) {
    std::erase_if(buffs_, [&](const auto& buff) { return buff->itemIndex == wd.itemIndex; });
}

// The list keeps ownership, so the pointer holds only until that buff is removed.
Buff* BuffList::find(int itemIndex) const {
    const auto found = std::ranges::find(buffs_, itemIndex, [](const auto& buff) { return buff->itemIndex; });
    return found == buffs_.end() ? nullptr : found->get();
}

Buff* BuffList::getShield() const {
    return find(item::kShield);
}

Buff* BuffList::getCounterAttack() const {
    return find(item::kCounterAttack);
}

bool BuffList::isStopping() const {
    return find(item::kEmpShot) || find(item::kStoneGaze);
}

void BuffList::render(VexelView& view, Buff::DrawType drawType) {
    for (const auto& buff : buffs_) {
        if (buff->drawType != drawType) continue;
        buff->position = tank_.position;
        buff->rotation = tank_.rotation;
        buff->render(view);
    }
}

}  // namespace brakkon
