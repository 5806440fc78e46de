// The catalogue of how shots look in flight: each weapon's sprites, and how much of them an attack level
// shows.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Singleton.h"
#include "data/Catalogue.h"

namespace brakkon {

struct WeaponData;

struct WeaponEffect {
    // A missile at its own size, with no trail and nothing in front.
    static WeaponEffect plain();

    // Takes over a level row and scales the sizes by it.
    void getLevel(const WeaponEffect& level);

    std::string name;
    // The trail's clouds. Without them there are no beads and no front effect either.
    std::string trajectory;
    std::string particle;  // The trail's beads.
    std::string effect;    // Drawn in front of the missile.
    double missileSize = 0;
    double effectSize = 0;

    int seq = 0;
    double levelSize = 0;
    double trajectorySize = 0;
    int particleLevel = 0;
    bool isFront = false;
};

class WeaponEffectList final : public Catalogue, public Singleton<WeaponEffectList> {
public:
    // The weapon's row combined with the level's; nothing when either is missing.
    std::optional<WeaponEffect> getWeaponEffect(const WeaponData* wd, int level) const;
    // The same for a missile, which has to be drawn somehow: a miss gives the plain effect.
    WeaponEffect getEffectOrPlain(const WeaponData* wd, int level) const;

private:
    friend Singleton;

    WeaponEffectList() : Catalogue("WeaponEffect.xml") {}
    void parse(const XmlNode& root) override;

    std::map<std::string, WeaponEffect> effects_;
    std::map<int, WeaponEffect> levels_;
};

}  // namespace brakkon
