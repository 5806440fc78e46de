/*
 * Reads tank records from the service's JSON, each read() filling its base's part first, and maps
 * slot numbers to members through one table.
 */
#include "web/WebTankData.h"

#include <array>

#include "base/JsonValue.h"
#include "base/Numbers.h"

namespace brakkon {
namespace {

// The order is the slot order: the first entry is slot 1.
constexpr std::array kSlots{&WebTankOutfit::GameItem1, &WebTankOutfit::GameItem2, &WebTankOutfit::GameItem3,
                            &WebTankOutfit::GameItem4};

// Slot 1 gives entry 0 and slot 4 entry 3, while 0 or 5 gives nullptr, which both callers test.
int WebTankOutfit::*slotField(int slot) {
    return slot >= 1 && slot <= WebTankOutfit::kItemSlots ? kSlots[static_cast<std::size_t>(slot - 1)]
                                                          : nullptr;
}

}  // namespace

int WebTankLook::TankLv() const {
    // Adding as double avoids the undefined overflow of int.
    return toInt32(static_cast<double>(TankAttackLevel) + TankHPLevel);
}

void WebTankLook::read(const JsonValue& row) {
    TankId = row["TankId"].toInt();
    TankAttackLevel = row["TankAttackLevel"].toInt();
    TankHPLevel = row["TankHPLevel"].toInt();
    Deco1Item = row["Deco1Item"].toInt();
    Deco2Item = row["Deco2Item"].toInt();
}

int WebTankOutfit::gameItem(int slot) const {
    const auto field = slotField(slot);
    return field ? this->*field : 0;
}

void WebTankOutfit::setGameItem(int slot, int item) {
    if (const auto field = slotField(slot)) this->*field = item;
}

void WebTankOutfit::read(const JsonValue& row) {
    WebTankLook::read(row);
    Deco1Enchant = row["Deco1Enchant"].toInt();
    Deco2Enchant = row["Deco2Enchant"].toInt();
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        setGameItem(slot, row["GameItem" + std::to_string(slot)].toInt());
    }
    RegDate = row["RegDate"].toText();
}

WebTankData::WebTankData() {
    // Reading an empty value turns the kUnset defaults into 0.
    read(JsonValue());
}

void WebTankData::read(const JsonValue& row) {
    WebTankOutfit::read(row);
    // Declared in WebTankOutfit but read only here, so WebTankOutfit::read leaves it alone.
    NextUseFriendTank = row["NextUseFriendTank"].toInt();
    UseSubTankTime = row["UseSubTankTime"].toInt();
}

}  // namespace brakkon
