// Web's operations on friends, rankings, invitations, gifts and energy.
#include <utility>

#include "web/Web.h"

namespace brakkon {
namespace {

// Marks the player's own row by comparing Wids, so the profile must be loaded before any list of
// players. False means that the rows could not be read and nothing was marked.
template <class T>
bool readPlayers(const JsonValue& rows, RecordList<T>& list) {
    if (!readList(rows, list)) return false;
    for (const auto& player : list) player->isOwn = player->Wid == webInfo().profile().Wid;
    return true;
}

// Without those who have left, best first, and the local player first among equals.
template <class T>
RecordList<T> ranked(const RecordList<T>& players, int T::*points) {
    RecordList<T> list = players.filter([](const T& player) { return !player.hasLeft(); });
    // Pairs compare points first and isOwn second. If the player and a friend both have 50 and
    // another has 70, the order is 70, the player, the friend. isOwn must therefore be set before
    // this runs.
    list.sortBy([&](const T& player) { return std::pair(player.*points, player.isOwn); });
    return list;
}

template <class T>
void readRanking(const JsonValue& rows, RecordList<T>& list, int T::*points) {
    // Ranks only after a successful read; the stored list then lacks those who have left.
    if (readPlayers(rows, list)) list = ranked(list, points);
}

}  // namespace

void Web::req_FRIENDLIST() {
    sendAsPlayer(FRIENDLIST);
}

void Web::res_FRIENDLIST(const JsonValue& answer) {
    WebInfo& info = webInfo();
    // Read into a local list first, so that without an account or readable rows both stored lists
    // stay as they are.
    RecordList<WebFriendData> all;
    if (!info.hasTalkAccount() || !readPlayers(answer["friends"], all)) return;
    // Keeps the player and the friends whom the messenger also lists as playing. Those who have
    // left stay in this list because arrToSendKid() looks here: without their rows they would be
    // taken for new friends and sent to the service again. The ranked list below drops them.
    info.vecWFD_include_leave =
        all.filter([&](const WebFriendData& row) { return row.isOwn || info.isAppFriend(row.KakaoId); });
    info.vecWebFriendData = ranked(info.vecWFD_include_leave, &WebFriendData::FriendRankPoint);
}

void Web::req_GETFRIENDSMEMBER(const std::string& kids) {
    sendParams(GETFRIENDSMEMBER, {{"kids", kids}});
}

void Web::req_ADDFRIEND(const std::string& fwids) {
    sendAsPlayer(ADDFRIEND, {{"fwid", fwids}});
}

void Web::req_FRIENDLOCATION(int fwid) {
    // The wid here is the friend's, not the player's.
    sendParams(FRIENDLOCATION, {{"wid", fwid}});
}

void Web::res_FRIENDLOCATION(const JsonValue& answer) {
    if (answer.isObject()) webInfo().webLocationData = readRecord<WebLocationData>(answer);
}

void Web::req_FRIENDRANK() {
    sendAsPlayer(FRIENDRANK);
}

void Web::res_FRIENDRANK(const JsonValue& answer) {
    readRanking(answer["friends"], webInfo().vecWebFrdLastRnk, &WebFriendData::FriendRankPoint);
    readRanking(answer["league"], webInfo().vecWeblgLastRnk, &WebLeagueData::RankPointOld);
}

void Web::req_LEAGUERANKINFO() {
    sendAsPlayer(LEAGUERANKINFO);
}

void Web::res_LEAGUERANKINFO(const JsonValue& answer) {
    // Kept in the answer's order, and with those who have left, unlike the two lists of
    // FRIENDRANK.
    readPlayers(answer["ranks"], webInfo().vecWebRankData);
}

void Web::req_INVITELIST() {
    sendAsPlayer(INVITELIST);
}

void Web::res_INVITELIST(const JsonValue& answer) {
    const JsonValue invited = answer["inviteusers"];
    // Without an array the list and the count both stay. Otherwise the list is rebuilt from
    // nothing, so repeated answers add no duplicates.
    if (!invited.isArray()) return;
    WebInfo& info = webInfo();
    info.vecInvitedKid.clear();
    for (const JsonValue& user : invited.items()) info.vecInvitedKid.push_back(user["kakaoId"].toText());
    info.inviteCount = answer["InviteCount"].toInt();
}

void Web::req_INVITE(const std::string& kid) {
    sendAsPlayer(INVITE, {{"kid", kid}});
}

void Web::res_INVITE(const JsonValue& answer) {
    if (!isSuccess(answer)) return;
    webInfo().inviteCount = answer["InviteCount"].toInt();
    energyChanged.emit();
}

void Web::req_ENERGYINFO() {
    sendAsPlayer(ENERGYINFO);
}

void Web::res_ENERGYINFO(const JsonValue& answer) {
    const auto profile = webInfo().webGameUserData;
    // Needs a loaded profile as well as the field. The energy is then kept twice, in its own
    // record and in the profile, and both must change together or their readers would disagree.
    if (profile && answer["HasEnergy"].exists()) {
        const auto energy = readRecord<WebEnergyData>(answer);
        webInfo().webEnergyData = energy;
        profile->HasEnergy = energy->HasEnergy;
        profile->setNextEnergySec(energy->NextEnerg);
        profile->GiftCount = answer["GiftCount"].toInt();
    }
    // Sent even when nothing was stored, so a listener hears of every answer.
    energyChanged.emit();
}

void Web::sendToFriend(Id id, int friendWid) {
    // The stamp is made from the same friend's Wid that is sent as the receiver.
    sendParams(
        id, {{"s", webInfo().profile().Wid}, {"r", friendWid}, {"k", stampFor(std::to_string(friendWid))}});
}

void Web::req_SENDGIFT(int toWid) {
    sendToFriend(SENDGIFT, toWid);
}

void Web::req_GIFTLIST() {
    sendAsPlayer(GIFTLIST);
}

void Web::res_GIFTLIST(const JsonValue& answer) {
    readList(answer["gifts"], webInfo().vecWebGiftData);
}

void Web::req_ACCEPTGIFT(int s) {
    sendAsPlayer(ACCEPTGIFT, {{"s", s}});
}

void Web::res_ACCEPTGIFT(const JsonValue& answer) {
    // Stores no new amount; it only tells listeners that the energy may have changed.
    if (isSuccess(answer)) energyChanged.emit();
}

void Web::req_SETGIFTDENY(bool isDeny) {
    sendAsPlayer(SETGIFTDENY, {{"d", isDeny ? 1 : 0}});
}

}  // namespace brakkon
