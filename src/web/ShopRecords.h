// What the shops sell, what the player owns of it, and what a purchase or a change of skin did.
#pragma once

#include <string>
#include <vector>

#include "web/Unset.h"

namespace brakkon {

class JsonValue;

// What a row of the shop and a row of the inventory share.
struct WebPricedItem {
    // "1,234"
    std::string szPriceCoin() const;
    std::string szPriceCash() const;

    int GoodsIndex = kUnset;
    int Type = kUnset;       // One of WebInfo::TYPE.
    int ItemIndex = kUnset;  // The id of the tank or decoration.
    int PriceCash = kUnset;
    int PriceCoin = kUnset;
    int PriceOriginal = kUnset;
    int Mark = kUnset;  // One of WebInfo::MARK.

protected:
    void read(const JsonValue& row);
};

struct WebGoodData : WebPricedItem {
    void read(const JsonValue& row);

    // The quantity that one purchase gives.
    int Account = kUnset;
};

struct WebInvenData : WebPricedItem {
    struct Ability {
        int type;  // 0 attack, 1 hit points, 2 defence.
        int isratio;
        int value;

        friend bool operator==(Ability, Ability) = default;
    };

    void read(const JsonValue& row);

    // The abilities in `Enchant`, which has three digits for each type: its kind, and two for its value.
    std::vector<Ability> stat() const;

    int InvenSeq = kUnset;   // 0 while the player does not own it.
    int EquipTank = kUnset;  // 0 while no tank wears it.
    int Enchant = kUnset;
    // The row's position in the answer.
    int dataidx = kUnset;
};

// Gems, for money.
struct WebChargeData {
    void read(const JsonValue& row);

    int ProductId = 0;
    std::string PGProductCode;
    std::string Name;
    int RechargeAmount = 0;  // The price.
    int GameBalance = 0;     // The gems.
};

struct WebTankUpgradeData {
    void read(const JsonValue& row);

    int UpgradeType = kUnset;  // 0 attack, 1 hit points.
    int Level = kUnset;
    int NextCost = kUnset;
};

struct WebBuyGoodData {
    void read(const JsonValue& answer);

    int ErrorCode = kUnset;
    int GoodsIndex = kUnset;
    int Type = kUnset;
    // The gems and the coins that are left; negative for one that did not change.
    int Balance = kUnset;
    int GameBalance = kUnset;
    std::string ErrorMsg;
};

struct WebNowEquipDeco {
    void read(const JsonValue& answer);

    int TankId = kUnset;
    int TankSlotNum = kUnset;  // 0 the skin, 1 the flag.
    int EquipInvenSeq = kUnset;
    int EquipItemIndex = kUnset;
    int EquipEnchant = kUnset;
    int ReleaseInvenSeq = kUnset;
    int ReleaseItemIndex = kUnset;
    int ReleaseEnchant = kUnset;
    int SnatchedTankId = kUnset;
};

}  // namespace brakkon
