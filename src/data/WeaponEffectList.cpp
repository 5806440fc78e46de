/*
 * Merges two tables, one keyed by weapon name and one by attack level, into a single effect.
 * Parsing fills both with the same struct, each row setting only its own half of the fields. A
 * look-up then copies the weapon's row and lays the level's row over the copy.
 */
#include "data/WeaponEffectList.h"

#include "base/XmlNode.h"
#include "data/Lookup.h"
#include "data/WeaponData.h"

namespace brakkon {

WeaponEffect WeaponEffect::plain() {
    WeaponEffect plain;
    plain.missileSize = 1;
    plain.levelSize = 1;
    return plain;
}

void WeaponEffect::getLevel(const WeaponEffect& level) {
    seq = level.seq;
    levelSize = level.levelSize;
    trajectorySize = level.trajectorySize;
    particleLevel = level.particleLevel;
    isFront = level.isFront;
    missileSize *= levelSize;
    effectSize *= levelSize;
}

std::optional<WeaponEffect> WeaponEffectList::getWeaponEffect(const WeaponData* wd, int level) const {
    // A null weapon counts as a miss.
    const WeaponEffect* effectRow = wd ? lookup::byKey(effects_, wd->name) : nullptr;
    const WeaponEffect* levelRow = lookup::byKey(levels_, level);
    if (!effectRow || !levelRow) return std::nullopt;
    WeaponEffect combined = *effectRow;
    combined.getLevel(*levelRow);
    return combined;
}

WeaponEffect WeaponEffectList::getEffectOrPlain(const WeaponData* wd, int level) const {
    return getWeaponEffect(wd, level).value_or(WeaponEffect::plain());
}

void WeaponEffectList::parse(const XmlNode& root) {
    for (const XmlNode& row : root.children("weapon")) {
        // A repeated name writes into the same entry, so the later row wins.
        WeaponEffect& effect = effects_[row.text("name")];
        effect.name = row.text("name");
        effect.trajectory = row.text("trajectory");
        effect.particle = row.text("particle");
        effect.effect = row.text("effect");
        effect.missileSize = row.real("missileSize");
        effect.effectSize = row.real("effectSize");
    }
    for (const XmlNode& row : root.children("level")) {
        WeaponEffect& level = levels_[row.integer("seq")];
        level.seq = row.integer("seq");
        level.levelSize = row.real("size");
        level.trajectorySize = row.real("trajectorySize");
        level.particleLevel = row.integer("particleLevel");
        level.isFront = row.flag("isFront");
    }
}

}  // namespace brakkon
