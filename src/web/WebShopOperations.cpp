// Web's operations on tanks, goods and the inventory.
#include <fmt/core.h>

#include "data/MyInfo.h"
#include "web/Web.h"

namespace brakkon {
namespace {

// The slots as the answer to SETDECOEQUIP numbers them, from 0. The request counts from 1 instead:
// a skin is asked for with n = 1 and comes back as TankSlotNum 0, a flag with 2 and comes back as
// 1.
enum DecoSlot { kSkinSlot, kFlagSlot };

// The next match must be told of the tank again.
void noteTankChange() {
    MyInfo::getInstance().isChangeTankStatus = true;
}

// The result may be empty or hold several rows. updateSkin relies on its sharing the inventory's
// records, so that a write through it reaches the inventory.
RecordList<WebInvenData> skinRows(int itemIndex) {
    return webInfo().vecWebInvenData.filter([&](const WebInvenData& row) {
        return row.Type == WebInfo::TYPE::SKIN && row.ItemIndex == itemIndex;
    });
}

// Finds the rows by item, since invenSeq is itself one of the values written. An equipTank of 0
// marks a skin that no tank wears. Rows that are not skins are left alone.
void updateSkin(int itemIndex, int invenSeq, int equipTank, int enchant) {
    for (const auto& row : skinRows(itemIndex)) {
        row->InvenSeq = invenSeq;
        row->EquipTank = equipTank;
        row->Enchant = enchant;
    }
}

// This answer names the levels TankAttackLv and TankHPLv, unlike the rows that WebTankLook::read
// takes, and it is not read for decorations. Using read() here would lose the levels.
void applyUpgrade(WebTankLook& tank, const JsonValue& answer) {
    tank.TankId = answer["TankId"].toInt();
    tank.TankAttackLevel = answer["TankAttackLv"].toInt();
    tank.TankHPLevel = answer["TankHPLv"].toInt();
}

}  // namespace

void Web::req_TANKLIST() {
    sendAsPlayer(TANKLIST);
}

void Web::res_TANKLIST(const JsonValue& answer) {
    readList(answer["tanks"], webInfo().vecWebTankData);
}

void Web::req_TANKUPGRADEINFO() {
    request(TANKUPGRADEINFO);
}

void Web::res_TANKUPGRADEINFO(const JsonValue& answer) {
    readList(answer["info"], webInfo().vecWebTankUpData);
}

// The stamp is made from both tank and type: tank 12 with type 0 gives "12/0". subUpdateCheck
// travels beside the parameters, for wasSentForSubTank to tell when the answer comes.
void Web::req_TANKUPGRADE(int tid, int type, bool subUpdateCheck) {
    const std::string stamp = stampFor(fmt::format("{}/{}", tid, type));
    sendAsPlayer(TANKUPGRADE, {{"kid", webInfo().profile().KakaoId}, {"tid", tid}, {"t", type}, {"k", stamp}},
                 subUpdateCheck);
}

// Updates up to two copies of the tank: the profile, if it is the main tank, and its row among the
// owned tanks. If the support tank 12 is upgraded while the main tank is 7, only the row changes.
// If 12 has become the main tank meanwhile, both do.
void Web::res_TANKUPGRADE(const JsonValue& answer) {
    const auto profile = webInfo().webGameUserData;
    if (!profile || !isSuccess(answer)) return;
    noteTankChange();
    profile->GameMoney = answer["HasGameMoney"].toInt();
    // A tank may have become the main tank since its upgrade was asked for.
    if (!wasSentForSubTank() || profile->TankId == answer["TankId"].toInt()) applyUpgrade(*profile, answer);
    for (const auto& tank : webInfo().vecWebTankData) {
        if (tank->TankId == answer["TankId"].toInt()) applyUpgrade(*tank, answer);
    }
}

void Web::req_INVENTORYINFO(int invenType) {
    sendAsPlayer(INVENTORYINFO, {{"t", invenType}});
}

// Numbers the rows by their place in the new list, from 0. Any reordering or removal later would
// make dataidx stale.
void Web::res_INVENTORYINFO(const JsonValue& answer) {
    if (!readList(answer["inventory"], webInfo().vecWebInvenData)) return;
    for (int position = 0; const auto& row : webInfo().vecWebInvenData) row->dataidx = position++;
}

void Web::req_GOODSLIST() {
    request(GOODSLIST);
}

void Web::res_GOODSLIST(const JsonValue& answer) {
    readList(answer["goods"], webInfo().vecWebGoodData);
}

void Web::req_BUYGOODS(int tid, int gid, int e) {
    sendAsPlayer(BUYGOODS, {{"kid", webInfo().profile().KakaoId},
                            {"tid", tid},
                            {"gid", gid},
                            {"e", e},
                            {"k", stampFor(std::to_string(gid))}});
}

// No answer leaves the last purchase as it was, a refusal clears it to null and a success replaces
// it. A reader of webBuyGoodData can thus tell a refusal from a purchase.
void Web::res_BUYGOODS(const JsonValue& answer) {
    const auto profile = webInfo().webGameUserData;
    if (!profile || !answer.exists()) return;
    const auto purchase = isSuccess(answer) ? readRecord<WebBuyGoodData>(answer) : nullptr;
    webInfo().webBuyGoodData = purchase;
    if (!purchase) return;
    if (purchase->Type == WebInfo::TYPE::ENCHANT) noteTankChange();
    // A negative balance means no change, while 0 is a real balance. With Balance -1 and
    // GameBalance 500, Cash stays and GameMoney becomes 500.
    if (purchase->Balance >= 0) profile->Cash = purchase->Balance;
    if (purchase->GameBalance >= 0) profile->GameMoney = purchase->GameBalance;
    // Comes after the balances are stored, so that listeners read the new ones. It is sent for
    // every successful purchase, whatever was bought.
    energyChanged.emit();
}

void Web::req_SETDECOEQUIP(int decoType, int invenSeq, int itemIdx) {
    sendAsPlayer(SETDECOEQUIP, {{"tid", webInfo().profile().TankId},
                                {"n", decoType == WebInfo::TYPE::SKIN ? 1 : 2},
                                {"s", invenSeq},
                                {"i", itemIdx}});
}

// Treats a missing answer, a refusal and a success as res_BUYGOODS does, with webNowEquipDeco as
// the record.
void Web::res_SETDECOEQUIP(const JsonValue& answer) {
    const auto profile = webInfo().webGameUserData;
    if (!profile || !answer.exists()) return;
    const auto change = isSuccess(answer) ? readRecord<WebNowEquipDeco>(answer) : nullptr;
    webInfo().webNowEquipDeco = change;
    if (!change) return;
    noteTankChange();
    if (change->TankSlotNum == kSkinSlot) {
        profile->Deco1Item = change->EquipItemIndex;
        profile->Deco1Enchant = change->EquipEnchant;
    } else if (change->TankSlotNum == kFlagSlot) {
        profile->Deco2Item = change->EquipItemIndex;
        profile->Deco2Enchant = change->EquipEnchant;
    }
    updateSkin(change->EquipItemIndex, change->EquipInvenSeq, change->TankId, change->EquipEnchant);
    // Runs after the equipped item's update, so if both name the same item, the released values
    // are the ones that stay.
    updateSkin(change->ReleaseItemIndex, change->ReleaseInvenSeq, 0, change->ReleaseEnchant);
}

void Web::req_SETITEMEQUIP(int itemIdx, int slotNum, bool subSetItem) {
    const WebGameUserData& profile = webInfo().profile();
    const int tank = subSetItem ? profile.SubTankId : profile.TankId;
    sendAsPlayer(SETITEMEQUIP, {{"tid", tank}, {"i", itemIdx}, {"n", slotNum}}, subSetItem);
}

// The main tank's items live in the profile, the support tank's in its row among the owned tanks.
// If that row is not there, nothing is set, and setGameItem ignores a slot outside 1 to 4.
void Web::res_SETITEMEQUIP(const JsonValue& answer) {
    const auto profile = webInfo().webGameUserData;
    if (!profile || !isSuccess(answer)) return;
    noteTankChange();
    std::shared_ptr<WebTankOutfit> tank = profile;
    if (wasSentForSubTank()) tank = webInfo().getWebTankData(profile->SubTankId);
    if (tank) tank->setGameItem(answer["SlotNum"].toInt(), answer["GameItemIndex"].toInt());
}

void Web::req_CHANGETANK(int tid, bool changeSubCheck) {
    sendAsPlayer(CHANGETANK, {{"tid", tid}}, changeSubCheck);
}

// For the support tank only the change is noted. For the main tank the profile is filled from the
// owned tanks, so TANKLIST must have been read before, and a tank not in that list leaves the
// profile as it is.
void Web::res_CHANGETANK(const JsonValue& answer) {
    const auto profile = webInfo().webGameUserData;
    if (!profile || !isSuccess(answer)) return;
    noteTankChange();
    const auto tank = webInfo().getWebTankData(answer["TankId"].toInt());
    if (tank && !wasSentForSubTank()) profile->copyWebTankData(*tank);
}

void Web::req_TANKINFO(int gid) {
    sendAsPlayer(TANKINFO, {{"gid", gid}});
}

// Adds a newly owned tank to the list and makes it the main tank in the profile. Both must have
// been loaded first.
void Web::res_TANKINFO(const JsonValue& answer) {
    WebInfo& info = webInfo();
    if (!info.webGameUserData || !info.vecWebTankData.exists()) return;
    const auto tank = readRecord<WebTankData>(answer);
    // An id of 0 means the answer described no tank. A tank already listed is skipped, so a
    // repeated answer neither doubles the row nor switches the main tank back.
    if (tank->TankId == 0 || info.getWebTankData(tank->TankId)) return;
    info.vecWebTankData.append(tank);
    info.webGameUserData->copyWebTankData(*tank);
}

void Web::req_DECOINFO(int gid) {
    sendAsPlayer(DECOINFO, {{"gid", gid}});
}

// Fills in the rows that already show this skin and adds none. GoodsIndex is set separately
// because updateSkin, shared with the equipping, does not cover it.
void Web::res_DECOINFO(const JsonValue& answer) {
    const auto bought = readRecord<WebInvenData>(answer);
    if (bought->ItemIndex == 0) return;
    for (const auto& row : skinRows(bought->ItemIndex)) row->GoodsIndex = bought->GoodsIndex;
    updateSkin(bought->ItemIndex, bought->InvenSeq, bought->EquipTank, bought->Enchant);
}

void Web::req_ENCHANTINFO(int invenSeq) {
    sendAsPlayer(ENCHANTINFO, {{"s", invenSeq}});
}

// Sends what the profile already holds, so set SubTankId there before calling.
void Web::req_SETSUBTANK() {
    sendAsPlayer(SETSUBTANK, {{"stid", webInfo().profile().SubTankId}});
}

}  // namespace brakkon
