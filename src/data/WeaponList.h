// The catalogue of weapons: the tanks' default weapons by name, and the special weapons by item index.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "base/Singleton.h"
#include "data/Catalogue.h"
#include "data/WeaponData.h"

namespace brakkon {

class WeaponList final : public Catalogue, public Singleton<WeaponList> {
public:
    static constexpr int kSlotCount = 4;
    using Draw = std::array<std::optional<int>, kSlotCount>;

    // These two never find a special weapon.
    WeaponData* getWeapon(const std::string& name);
    WeaponData* getWeaponIndex(int index);

    // The group matters only for the teleport shot.
    WeaponData* getExWeapon(int index, const std::string& group);
    // An item index for each slot that has a weapon to offer. One that these very wins unlock comes first.
    Draw getRandomWeapon(const std::string& group, int wins) const;

private:
    friend Singleton;
    using SpecialKey = std::pair<int, std::string>;

    WeaponList() : Catalogue("WeaponList.xml") {}
    void parse(const XmlNode& root) override;
    static SpecialKey keyOf(int index, const std::string& group);

    std::map<std::string, WeaponData> normal_;
    std::map<SpecialKey, WeaponData> special_;
};

}  // namespace brakkon
