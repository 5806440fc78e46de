// One tank of a room or a match: whose it is, what it is made of, and which files it needs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "data/DecoList.h"
#include "data/SkinList.h"
#include "data/TankList.h"
#include "data/WeaponData.h"

namespace brakkon {

class TankInfo {
public:
    // The `way` of a tank that starts facing right.
    static constexpr int kFacesRight = 2;

    struct Files {
        std::vector<std::string> sprites;
        std::vector<std::string> sounds;
    };

    // The model; null until one is set.
    const TankData* td() const { return td_ ? &*td_ : nullptr; }
    // Also takes the model's default weapon and empties `exwd`. Throws std::invalid_argument, and changes
    // nothing, when there is no model or its weapon is unknown: the message that named the tank fails.
    void setTd(std::optional<TankData> model);

    // Loads the tank's look at once, for the waiting room.
    void loadResource() const;

    // What the tank needs in a match, each file once.
    Files matchFiles() const;
    // Pushes those files for the next batch, and frees the files that it pushed, whatever the tank has
    // changed to since.
    void addResource();
    void dispose();

    int tankOrderIndex = 0;
    int ownerWid = 0;
    bool isSubTank = false;
    int tankID = 0;
    int tankAttackLevel = 0;
    int tankHPLevel = 0;
    int tankDeco1 = 0;  // A skin's id, kUpgradedLook or 0.
    int tankDeco2 = 0;  // A decoration's id or 0.

    // The catalogues' own records.
    const SkinData* sd = nullptr;
    WeaponData* wd = nullptr;
    const DecoData* dd = nullptr;
    std::vector<WeaponData*> exwd;  // Null for an empty slot.

    Point startPosition;
    int way = 0;
    int maxHP = 0;

private:
    std::string lookFile() const;

    std::optional<TankData> td_;
    Files pushed_;
};

}  // namespace brakkon
