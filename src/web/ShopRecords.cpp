/*
 * Fills the records of the shop, the inventory and purchases from JSON, and unpacks the abilities
 * of a decoration. Goods and inventory rows share the keys that WebPricedItem reads, and each adds
 * its own after that. Error codes and balances are only stored here; acting on them is left to
 * whoever holds the record.
 */
#include "web/ShopRecords.h"

#include "base/JsonValue.h"
#include "base/Numbers.h"

namespace brakkon {

std::string WebPricedItem::szPriceCoin() const {
    return groupDigits(PriceCoin);
}

std::string WebPricedItem::szPriceCash() const {
    return groupDigits(PriceCash);
}

void WebPricedItem::read(const JsonValue& row) {
    GoodsIndex = row["GoodsIndex"].toInt();
    Type = row["Type"].toInt();
    ItemIndex = row["ItemIndex"].toInt();
    PriceCash = row["PriceCash"].toInt();
    PriceCoin = row["PriceCoin"].toInt();
    PriceOriginal = row["PriceOriginal"].toInt();
    Mark = row["Mark"].toInt();
}

void WebGoodData::read(const JsonValue& row) {
    WebPricedItem::read(row);
    Account = row["Account"].toInt();
}

// Does not set dataidx, which is no key of the row; whoever walks the answer has to number the
// rows.
void WebInvenData::read(const JsonValue& row) {
    WebPricedItem::read(row);
    InvenSeq = row["InvenSeq"].toInt();
    EquipTank = row["EquipTank"].toInt();
    Enchant = row["Enchant"].toInt();
}

// An Enchant of 105000012 splits into 105, 000 and 012. That gives type 0 with isratio 1 and value
// 5, then type 2 with isratio 0 and value 12. An unset Enchant gives an empty list, as its
// remainders are negative.
std::vector<WebInvenData::Ability> WebInvenData::stat() const {
    std::vector<Ability> abilities;
    // The unit runs through 1,000,000, 1,000 and 1; the next division gives 0 and ends the loop
    // after type 2.
    for (int type = 0, unit = 1'000'000; unit > 0; ++type, unit /= 1000) {
        const int group = Enchant / unit % 1000;
        // A group with value 0 is left out whatever its first digit, so a position in the result
        // does not tell the type.
        if (group % 100 > 0) abilities.push_back({type, group / 100, group % 100});
    }
    return abilities;
}

void WebChargeData::read(const JsonValue& row) {
    ProductId = row["ProductId"].toInt();
    PGProductCode = row["PGProductCode"].toText();
    Name = row["Name"].toText();
    RechargeAmount = row["RechargeAmount"].toInt();
    GameBalance = row["GameBalance"].toInt();
}

void WebTankUpgradeData::read(const JsonValue& row) {
    UpgradeType = row["UpgradeType"].toInt();
    Level = row["Level"].toInt();
    NextCost = row["NextCost"].toInt();
}

void WebBuyGoodData::read(const JsonValue& answer) {
    ErrorCode = answer["ErrorCode"].toInt();
    GoodsIndex = answer["GoodsIndex"].toInt();
    Type = answer["Type"].toInt();
    Balance = answer["Balance"].toInt();
    GameBalance = answer["GameBalance"].toInt();
    ErrorMsg = answer["ErrorMsg"].toText();
}

// One answer describes both sides of a change: the Equip fields tell what was put on, the Release
// fields what came off.
void WebNowEquipDeco::read(const JsonValue& answer) {
    TankId = answer["TankId"].toInt();
    TankSlotNum = answer["TankSlotNum"].toInt();
    EquipInvenSeq = answer["EquipInvenSeq"].toInt();
    EquipItemIndex = answer["EquipItemIndex"].toInt();
    EquipEnchant = answer["EquipEnchant"].toInt();
    ReleaseInvenSeq = answer["ReleaseInvenSeq"].toInt();
    ReleaseItemIndex = answer["ReleaseItemIndex"].toInt();
    ReleaseEnchant = answer["ReleaseEnchant"].toInt();
    SnatchedTankId = answer["SnatchedTankId"].toInt();
}

}  // namespace brakkon
