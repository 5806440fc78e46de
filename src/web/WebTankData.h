// A tank as the web service describes it: what everybody sees of it, what its owner also sees, and the row of
// the owned tanks.
#pragma once

#include <string>

#include "web/Unset.h"

namespace brakkon {

class JsonValue;

struct WebTankLook {
    // Wraps, since a level may be unset.
    int TankLv() const;

    int TankId = kUnset;
    int TankAttackLevel = kUnset;
    int TankHPLevel = kUnset;
    int Deco1Item = kUnset;  // The skin.
    int Deco2Item = kUnset;  // The flag.

protected:
    void read(const JsonValue& row);
};

struct WebTankOutfit : WebTankLook {
    static constexpr int kItemSlots = 4;

    int Level() const { return TankLv(); }
    // Slots count from 1. Any other slot holds 0 and takes nothing.
    int gameItem(int slot) const;
    void setGameItem(int slot, int item);

    int Deco1Enchant = kUnset;
    int Deco2Enchant = kUnset;
    int GameItem1 = kUnset;
    int GameItem2 = kUnset;
    int GameItem3 = kUnset;
    int GameItem4 = kUnset;
    std::string RegDate;
    int NextUseFriendTank = kUnset;

protected:
    void read(const JsonValue& row);
};

// Its numbers start at 0.
struct WebTankData : WebTankOutfit {
    WebTankData();
    void read(const JsonValue& row);

    // Type 0 is attack, any other hit points.
    int getLevelByType(int type = 0) const { return type == 0 ? TankAttackLevel : TankHPLevel; }

    // Seconds until it can be the support tank again.
    int UseSubTankTime = 0;
};

}  // namespace brakkon
