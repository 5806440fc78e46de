/*
 * Turns each weapon row into a record and files it in one of two maps: default weapons by name,
 * special ones by item index. Names of missiles and barrels are resolved to their kinds while
 * reading, with a plain one in place of an unknown name. The random draw looks only at the special
 * weapons and offers up to one for each slot.
 */
#include "data/WeaponList.h"

#include <set>

#include <fmt/core.h>

#include "base/Text.h"
#include "base/XmlNode.h"
#include "data/Lookup.h"
#include "engine/Debug.h"

namespace brakkon {
namespace {

// Being a double, it keeps the division of an integer rate from truncating: a damageRate of 75
// gives 0.75, not 0.
constexpr double kPercent = 100;

// A name that no kind bears gives the plain shell, so that the weapon can still be fired.
MissileKind missileKind(const XmlNode& row) {
    return MissileKind::named(row.text("missileName")).value_or(MissileKind());
}

// Likewise, the plain gun barrel.
GunBarrelClass gunBarrelClass(const XmlNode& row) {
    return gunBarrelNamed(row.text("gunBarrel")).value_or(GunBarrelClass::DefaultGunBarrel);
}

std::vector<MissileInfo> readMissiles(const XmlNode& weapon) {
    std::vector<MissileInfo> missiles;
    for (const XmlNode& row : weapon.children("missile")) {
        missiles.push_back({.angle = row.real("angle"),
                            .power = row.real("power") / kPercent,
                            .x = row.real("x"),
                            .y = row.real("y"),
                            .delay = row.real("delay")});
    }
    return missiles;
}

std::vector<ExplosionInfo> readExplosions(const XmlNode& weapon) {
    std::vector<ExplosionInfo> explosions;
    for (const XmlNode& row : weapon.children("explosion")) {
        explosions.push_back({.rateSize = row.real("rateSize"),
                              .x = row.real("x"),
                              .y = row.real("y"),
                              .delay = row.real("delay"),
                              .damageCount = row.integer("damageCount")});
    }
    return explosions;
}

// The initialisers must stay in the order in which WeaponData declares its fields. The energy is
// left out and starts at 0.
WeaponData readWeapon(const XmlNode& row) {
    return {
        .name = row.text("name"),
        .itemIndex = row.integer("itemIndex"),
        .group = row.text("group"),
        .gunBarrel = gunBarrelClass(row),
        .missile = missileKind(row),
        .sprName = row.text("sprName"),
        .effName = row.text("effName"),
        .effSound = row.text("effSound"),
        .shootSound = row.text("shootSound"),
        .expSound = row.text("expSound"),
        .w = row.integer("w"),
        .h = row.integer("h"),
        .damage = row.integer("damage"),
        .shotNum = row.integer("shotNum"),
        .damageRate = row.integer("damageRate") / kPercent,
        .drillCount = row.integer("drillCount"),
        .smaller = row.flag("smaller"),
        .missileinfos = readMissiles(row),
        .explosioninfos = readExplosions(row),
        .option = row.text("option"),
        .turnType = row.integer("turnType"),
        .turn = row.integer("turn"),
        .buffDamage = row.real("buffDamage"),
        .enable = row.flag("enable"),
        .slot = row.integer("slot"),
        .wins = row.integer("wins"),
    };
}

// With 5 wins, a candidate that unlocks at 5 is taken before those at 0 or 3; with 6 wins and none
// at 6, chance decides among them all. No candidates give no entry.
std::optional<int> drawOne(const std::vector<const WeaponData*>& candidates, int wins) {
    const auto* drawn = lookup::first(candidates, &WeaponData::wins, wins);
    if (!drawn) drawn = lookup::random(candidates);
    return drawn ? std::optional((*drawn)->itemIndex) : std::nullopt;
}

}  // namespace

WeaponData* WeaponList::getWeapon(const std::string& name) {
    return lookup::byKey(normal_, name);
}

// The map is keyed by name, so an index has to be searched for among the values.
WeaponData* WeaponList::getWeaponIndex(int index) {
    return lookup::first(std::views::values(normal_), &WeaponData::itemIndex, index);
}

WeaponData* WeaponList::getExWeapon(int index, const std::string& group) {
    return lookup::byKey(special_, keyOf(index, group));
}

WeaponList::Draw WeaponList::getRandomWeapon(const std::string& group, int wins) const {
    const std::string race = toLowerAscii(group);
    Draw draw;
    int slot = 0;
    // Slots count from 1 while the array counts from 0: the first entry is for slot 1, the last
    // for slot 4.
    for (std::optional<int>& entry : draw) {
        ++slot;
        const auto isCandidate = [&](const WeaponData& weapon) {
            // The race need only occur somewhere in the weapon's group, in whatever case, so one
            // group text can name several races. An empty race fits every weapon.
            return weapon.slot == slot && weapon.enable && weapon.wins <= wins &&
                   toLowerAscii(weapon.group).find(race) != std::string::npos;
        };
        entry = drawOne(lookup::all(std::views::values(special_), isCandidate), wins);
    }
    return draw;
}

void WeaponList::parse(const XmlNode& root) {
    // Each class name that no class bears is reported once, with the first weapon that gives it.
    std::set<std::string> strangers;
    const auto report = [&](const std::string& name, bool isKnown, const char* what,
                            const WeaponData& weapon) {
        // The insertion comes last, so that only unknown names enter the set, and it succeeds just
        // once for each. An absent name takes the plain one without a report.
        if (!name.empty() && !isKnown && strangers.insert(name).second)
            Debug::error(fmt::format("no {} is called {}: {} takes the plain one", what, name, weapon.name));
    };
    for (const XmlNode& row : root.children("weapon")) {
        WeaponData weapon = readWeapon(row);
        // The record holds only the resolved kind, so the spelling has to be read from the row
        // again.
        const std::string missile = row.text("missileName");
        report(missile, MissileKind::named(missile).has_value(), "kind of missile", weapon);
        const std::string barrel = row.text("gunBarrel");
        report(barrel, gunBarrelNamed(barrel).has_value(), "gun barrel", weapon);
        // The key is taken from the weapon before it is moved from. A later row with the same key
        // replaces the earlier one.
        WeaponData& record =
            row.flag("exWeapon") ? special_[keyOf(weapon.itemIndex, weapon.group)] : normal_[weapon.name];
        record = std::move(weapon);
    }
}

// Storing and finding must both go through here. Index 9 gives {9, ""} whatever the group, while
// index 12 with "Earth" gives {12, "Earth"}, where the group's case matters.
WeaponList::SpecialKey WeaponList::keyOf(int index, const std::string& group) {
    return {index, index == item::kTeleportShot ? group : ""};
}

}  // namespace brakkon
