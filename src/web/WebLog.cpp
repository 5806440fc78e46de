/*
 * Turns each thing the player does into one message for the game-log queue. A public method picks
 * the event's pair of numbers and its details, and report() adds the player's identity, wraps it
 * all in a form and sends it without a handler for the outcome. Identity, tank and balances come
 * from the shared profile at the moment of the call, so call a method after the profile has taken
 * in the change that the report should show, and while it still describes the right player.
 */
#include "web/WebLog.h"

#include <fmt/core.h>

#include "base/Url.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "web/DateUtil.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

using Fields = JsonValue::Members;

// Goes out as I_LogId and I_LogDetailId. The first number is shared by related events and the
// second tells them apart: INVITE_FRIEND is 2, 1 and USE_FRD_TANK is 2, 2.
struct EventCode {
    int cd;
    int cd_dtl;
};

const WebGameUserData& profile() {
    return webInfo().profile();
}

std::string now() {
    return DateUtil::stamp(platform().clock().localTime());
}

// Takes the list by value so that it can grow without touching the caller's. The event's own
// fields come first, then the three balances.
Fields withBalances(Fields fields) {
    // The log's names differ from the profile's: Coin is GameMoney, Gem is Cash.
    fields.insert(fields.end(),
                  {{"Coin", profile().GameMoney}, {"Energy", profile().HasEnergy}, {"Gem", profile().Cash}});
    return fields;
}

// The details are dumped to text first and that text becomes the value of I_LogDes, so a reader
// has to parse JSON twice: the body, then the string inside it. An event without details still
// sends an empty object there.
void report(EventCode code, const Fields& fields = {}) {
    const JsonValue body = JsonValue::object({{"I_LogId", code.cd},
                                              {"I_LogDetailId", code.cd_dtl},
                                              {"I_ChannelUserId", profile().KakaoId},
                                              {"I_PCSeq", profile().Wid},
                                              {"I_LogDes", JsonValue::object(fields).dump()},
                                              {"I_ConnectIP", 0}});
    const Form form{{"destination", "zentovia.vandrel.gameLog"}, {"type", "queue"}, {"body", body.dump()}};
    platform().http().sendAndForget({platform().settings().gameLog, encodeForm(form)});
}

}  // namespace

void WebLog::LOGIN() {
    report({1, 1}, withBalances({{"LoginDateTime", now()}}));
}

void WebLog::LOGOUT() {
    report({1, 2}, withBalances({{"LogoutDateTime", now()}}));
}

void WebLog::BLOCK() {
    report({1, 3}, {{"ExpireDatetime", now()}});
}

void WebLog::PRESENT_DENY() {
    report({1, 4});
}

void WebLog::WITHDRAWAL() {
    report({1, 5}, withBalances({{"WithdrawalDateTime", now()}}));
}

void WebLog::WITHDRAWAL_CANCEL() {
    report({1, 6}, withBalances({{"WithdrawalCancelDateTime", now()}}));
}

void WebLog::INVITE_FRIEND(const std::string& kid) {
    report({2, 1}, {{"IviteUserID", kid}});
}

void WebLog::USE_FRD_TANK(int fwid, int ftid, int tflv) {
    report({2, 2}, {{"FriendID", fwid}, {"FriendTankID", ftid}, {"FRIEND_TANK_LV", tflv}});
}

void WebLog::REUSE_FRD_TANK(int fwid, int ftid, int tflv, int remainTime) {
    report(
        {2, 3},
        {{"FriendID", fwid}, {"FriendTankID", ftid}, {"FRIEND_TANK_LV", tflv}, {"RemainTime", remainTime}});
}

void WebLog::REQ_FRD_PLAY(int fwid) {
    report({2, 4}, {{"FriendID", fwid}});
}

void WebLog::INVITE_FRD_PLAY(int fwid) {
    report({2, 5}, {{"FriendID", fwid}});
}

void WebLog::CHARGE_ENERGY(int type) {
    report({3, 1}, withBalances({{"EnergyChargeType", type}}));
}

void WebLog::PRESENT_ENERGY() {
    report({3, 2});
}

void WebLog::BUY_TANK(int tid) {
    report({4, 1}, {{"TankID", tid}});
}

void WebLog::BUY_TANK_UP(int upgradeType, int upgradeLv, int tankLv) {
    report({4, 2}, {{"TankUpgradeType", upgradeType}, {"UpgradeLv", upgradeLv}, {"TankLv", tankLv}});
}

void WebLog::BUY_DECO(int decoType, int decoId) {
    report({4, 3}, {{"DecoType", decoType}, {"DecoID", decoId}});
}

void WebLog::BUY_DECO_ENC(int decoType, int decoId, int oldEnc, int newEnc) {
    report({4, 4}, {{"DecoType", decoType}, {"DecoID", decoId}, {"Old_Enc", oldEnc}, {"New_Enc", newEnc}});
}

// Sends TankID, the three balances and then one field for each slot, Slot1ItemID to Slot4ItemID.
// Slots count from 1, as gameItem() expects, and an empty slot is sent too.
void WebLog::START_PLAY() {
    Fields fields = withBalances({{"TankID", profile().TankId}});
    for (int slot = 1; slot <= WebGameUserData::kItemSlots; ++slot) {
        fields.emplace_back(fmt::format("Slot{}ItemID", slot), profile().gameItem(slot));
    }
    report({5, 1}, fields);
}

void WebLog::PLAY_USE_ITEM(int UseItemID) {
    report({5, 2}, {{"TankID", profile().TankId}, {"UseItemID", UseItemID}});
}

// The tank is the profile's at this moment, not one remembered from START_PLAY.
void WebLog::END_PLAY(int WinFlag, int MakeCoin, const std::string& UseItemID) {
    report({5, 3}, {{"TankID", profile().TankId},
                    {"WinFlag", WinFlag},
                    {"MakeCoin", MakeCoin},
                    {"UseItemID", UseItemID}});
}

// Coin is the argument here, not the balance. withBalances would add a second field of the same
// name.
void WebLog::RECHARGE_ITEM(int Coin) {
    report({5, 4}, {{"Coin", Coin}});
}

void WebLog::CHARGE_COIN(int type) {
    report({6, 1}, withBalances({{"CoinChargeType", type}}));
}

void WebLog::CHARGE_GEM(int type) {
    report({7, 1}, withBalances({{"GemChargeType", type}}));
}

void WebLog::PRESENT_GEM() {
    report({8, 1});
}

void WebLog::PRSENT_RECEIVE(int type) {
    report({9, 1}, withBalances({{"ReceiveType", type}}));
}

// Reports under the same pair as PRSENT_RECEIVE. ReceiveType is text here and a number there.
void WebLog::PRSENT_RECEIVE_ALL(const std::string& type) {
    report({9, 1}, withBalances({{"ReceiveType", type}}));
}

}  // namespace brakkon
