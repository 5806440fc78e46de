// What a server needs to know of the game's catalogues.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/MissileKind.h"
#include "sandbox/store/Account.h"

namespace brakkon::sandbox {

// One missile of a salvo, or one explosion of a pattern.
struct WeaponRow {
    int angle = 0;
    int power = 0;
    int x = 0;
    int y = 0;
    int delay = 0;
    double size = 1;
};

struct Weapon {
    double rate() const { return damagePercent / 100.0; }
    // Whether its own missile is of that kind.
    bool fires(MissileKind kind) const { return missile == kind; }
    // The first kind of the list, which flies the base path and bursts where it lands.
    bool firesPlainShell() const { return fires(MissileKind()); }

    std::string name;
    // Of a special weapon: the item, the races that have it and the energy that it costs.
    int itemIndex = 0;
    std::string groups;
    int cost = 0;
    // None for an item that fires no missile of its own. A name that no kind bears is the plain shell, as in
    // the game.
    std::optional<MissileKind> missile;
    std::string option;
    bool isSalvo = false;
    // The crater's semi-axes.
    int width = 0;
    int height = 0;
    int damage = 0;
    int damagePercent = 100;
    int shots = 1;
    int drills = 1;
    bool drillsSmaller = false;
    // Of a lasting effect: how long, and the damage that it deals each turn or absorbs in all.
    int turns = 0;
    int lastingDamage = 0;
    std::vector<WeaponRow> missiles;
    std::vector<WeaponRow> explosions;
};

struct TankModel {
    int id = 0;
    int hp = 0;
    int defence = 0;
    std::string group;
    std::string weapon;
};

struct Item {
    bool fits(const TankModel& model, int level) const;

    int index = 0;
    int slot = 0;
    int unlockLevel = 0;
    // In lower case, or "all".
    std::string race;
};

struct StartArea {
    int x = 0;
    int range = 0;
};

struct Map {
    int id = 0;
    std::string terrain;
    std::vector<StartArea> starts;
};

struct Avatar {
    int id = 0;
    int firstTank = 0;
    int secondTank = 0;
};

struct Catalogue {
    // Throws std::runtime_error when a file is missing or holds no rows.
    explicit Catalogue(const std::filesystem::path& folder);

    // Throws a Refusal for an id that no model has.
    const TankModel& model(int id) const;
    const Weapon& defaultWeapon(const TankModel& model) const;
    const Weapon* specialWeapon(int itemIndex, const TankModel& model) const;
    // A tank with the most advanced item that its level allows in each slot.
    OwnedTank outfit(int id, int attackLevel, int hpLevel) const;

    std::vector<TankModel> models;
    std::vector<Weapon> weapons;
    std::vector<Item> items;
    std::vector<Map> maps;
    std::vector<Avatar> avatars;
    std::vector<int> skins;
};

}  // namespace brakkon::sandbox
