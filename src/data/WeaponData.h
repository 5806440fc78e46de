// A weapon: what fires it, how it looks and sounds, and the pattern of its missiles and explosions.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/MissileKind.h"

namespace brakkon {

// The gun barrels that a weapon can name. The battle builds the object for each, as it does for each
// `MissileKind`.
enum class GunBarrelClass { DefaultGunBarrel, BalancerGunBarrel };

// As the catalogue spells them, in the order of the classes.
inline constexpr std::array<std::string_view, 2> kGunBarrelNames{"DefaultGunBarrel", "BalancerGunBarrel"};

// Nothing for a name that no class bears.
constexpr std::optional<GunBarrelClass> gunBarrelNamed(std::string_view name) {
    const auto found = std::ranges::find(kGunBarrelNames, name);
    if (found == kGunBarrelNames.end()) return std::nullopt;
    return static_cast<GunBarrelClass>(found - kGunBarrelNames.begin());
}

// The keywords of a special weapon's `option` that the battle looks for.
namespace option {
inline constexpr std::string_view kAutoTrajectory = "AutoTrajectory";
inline constexpr std::string_view kHPRepair = "HPRepair";
inline constexpr std::string_view kShield = "Shield";
inline constexpr std::string_view kDamageBooster = "DamageBooster";
inline constexpr std::string_view kCounterAttack = "CounterAttack";
inline constexpr std::string_view kInterceptor = "Interceptor";
inline constexpr std::array kKeywords{kAutoTrajectory, kHPRepair,      kShield,
                                      kDamageBooster,  kCounterAttack, kInterceptor};
}  // namespace option

// The item indexes that the client gives a meaning of their own.
namespace item {
inline constexpr int kDoubleShot = 1;
inline constexpr int kCounterAttack = 7;
inline constexpr int kShield = 9;
inline constexpr int kTeleportShot = 12;  // One weapon and one icon for each race.
inline constexpr int kEmpShot = 16;       // This and the next stop the tank that they hit.
inline constexpr int kStoneGaze = 24;
}  // namespace item

// One missile of a volley, as an offset from the shot.
struct MissileInfo {
    double angle = 0;  // Degrees.
    double power = 0;  // The file's value divided by 100.
    double x = 0;
    double y = 0;
    double delay = 0;  // Milliseconds after the one before.
};

// One explosion of a hit, as an offset from the impact.
struct ExplosionInfo {
    double rateSize = 0;
    double x = 0;
    double y = 0;
    double delay = 0;  // Milliseconds after the one before.
    int damageCount = 0;
};

struct WeaponData {
    bool hasOption(std::string_view keyword) const { return option.find(keyword) != std::string::npos; }

    std::string name;
    int itemIndex = 0;
    std::string group;
    GunBarrelClass gunBarrel = GunBarrelClass::DefaultGunBarrel;
    MissileKind missile;

    // Empty for an item that only changes the default weapon or applies an effect.
    std::string sprName;
    std::string effName;
    std::string effSound;
    std::string shootSound;
    std::string expSound;

    int w = 0;
    int h = 0;
    int damage = 0;
    int shotNum = 0;
    double damageRate = 0;
    int drillCount = 0;
    bool smaller = false;
    std::vector<MissileInfo> missileinfos;
    std::vector<ExplosionInfo> explosioninfos;

    std::string option;
    int turnType = 0;  // 0: its buff counts every turn; 1: only its owner's.
    int turn = 0;
    double buffDamage = 0;

    bool enable = false;
    int slot = 0;
    int wins = 0;

    // The cost in the present match. It is not in the file: the start of a match writes it.
    int energy = 0;
};

}  // namespace brakkon
