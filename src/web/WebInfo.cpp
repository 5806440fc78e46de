/*
 * Searches the stored records, matches the messenger's friends with the service's, and times the
 * pauses between match invitations. None of these functions sends a request, so a result is as
 * fresh as the last answer stored. Messenger friends are matched by their text id, the kid, and
 * game friends by the number Wid; the two must not be mixed. The single-record lookups hand out
 * the stored row itself, so a change made through it shows in the list.
 */
#include "web/WebInfo.h"

#include <algorithm>
#include <tuple>

namespace brakkon {
namespace {

constexpr std::size_t kFriendBatch = 21;
constexpr int kInvitePauseSeconds = 600;

// The messenger's two lists: the friends who play the game, and those who could be invited to.
constexpr std::string_view kAppFriends = "app_friends_info";
constexpr std::string_view kOtherFriends = "friends_info";

// An unknown kid gives an empty value, which isAppFriend() detects with exists().
JsonValue entryOf(const JsonValue& friends, const std::string& kid) {
    for (const JsonValue& entry : friends.items()) {
        if (entry["user_id"].toText() == kid) return entry;
    }
    return {};
}

bool isOfType(const WebGoodData& goods, int type) {
    return type == WebInfo::kAnyType || goods.Type == type;
}

}  // namespace

std::shared_ptr<WebTankData> WebInfo::getWebTankData(int tid) const {
    return vecWebTankData.find(&WebTankData::TankId, tid);
}

std::shared_ptr<WebGoodData> WebInfo::getWebGoodData(int itemId, int itemType) const {
    // Without a type the first row with that number wins, in list order; pass the type where goods
    // of different types may share a number.
    return vecWebGoodData.find(
        [&](const WebGoodData& goods) { return goods.ItemIndex == itemId && isOfType(goods, itemType); });
}

std::shared_ptr<WebGoodData> WebInfo::getWebGoodDataByGoodsIndex(int GoodsIndex, int itemType) const {
    return vecWebGoodData.find([&](const WebGoodData& goods) {
        return goods.GoodsIndex == GoodsIndex && isOfType(goods, itemType);
    });
}

std::shared_ptr<WebFriendData> WebInfo::getFriendData(int wid) const {
    // Searches the ranked list, from which res_FRIENDLIST() leaves out those who have left, so
    // such a friend gives null.
    return vecWebFriendData.find(&WebFriendData::Wid, wid);
}

int WebInfo::getNextCost(int type, int level) const {
    // The row of the present level holds the price of the step up: for level 3 it is that row's
    // NextCost. A caller must test for -1 before using it as a price.
    const auto step = vecWebTankUpData.find(
        [&](const WebTankUpgradeData& row) { return row.UpgradeType == type && row.Level == level; });
    return step ? step->NextCost : -1;
}

std::shared_ptr<WebInvenData> WebInfo::getInvenData(int itemId) const {
    // The type is tested too, so another kind of item with the same number is not taken for a
    // skin.
    return vecWebInvenData.find(
        [&](const WebInvenData& row) { return row.ItemIndex == itemId && row.Type == TYPE::SKIN; });
}

std::shared_ptr<WebInvenData> WebInfo::getNewInvenData(const WebInvenData& oldwIvData) const {
    // The old row may belong to a list that has been replaced, so the item number is what links
    // the two. Null means that the new inventory has no such skin.
    return getInvenData(oldwIvData.ItemIndex);
}

int WebInfo::getReleaseDecoIdx() const {
    const auto row = webNowEquipDeco ? getInvenData(webNowEquipDeco->ReleaseItemIndex) : nullptr;
    // Finds the very same row by its pointer, so the position counts all items, not just skins: in
    // a list of a tank, skin A and skin B, skin B gives 2.
    return row ? static_cast<int>(std::ranges::find(vecWebInvenData, row) - vecWebInvenData.begin()) : -1;
}

RecordList<WebGoodData> WebInfo::getChargeGoods(int coinType) const {
    if (coinType != TYPE::COIN && coinType != TYPE::ENERGY) return {};
    const auto goods = vecWebGoodData.filter([&](const WebGoodData& row) { return row.Type == coinType; });
    return goods.empty() ? RecordList<WebGoodData>() : goods;
}

bool WebInfo::hasTalkAccount() const {
    const JsonValue id = kaTalkUserData["hashed_talk_user_id"];
    // Only an empty text means that there is no account; an id that is no text counts as having
    // one.
    return !id.isText() || !id.toText().empty();
}

bool WebInfo::isAppFriend(const std::string& kid) const {
    return entryOf(kaTalkFriendData[kAppFriends], kid).exists();
}

bool WebInfo::isMessage_block(const std::string& kid) const {
    return std::ranges::any_of(std::array{kAppFriends, kOtherFriends}, [&](std::string_view list) {
        return entryOf(kaTalkFriendData[list], kid)["message_blocked"].toBool();
    });
}

std::vector<std::string> WebInfo::arrToSendKid() const {
    std::vector<std::string> kids;
    for (const JsonValue& entry : kaTalkFriendData[kAppFriends].items()) {
        // Friends with a row are skipped, even if they have left. Of 30 new friends the first 21
        // are returned; once a later friend list holds those, the next call gives the other 9.
        if (kids.size() == kFriendBatch) break;
        const std::string kid = entry["user_id"].toText();
        if (!vecWFD_include_leave.find(&WebFriendData::KakaoId, kid)) kids.push_back(kid);
    }
    return kids;
}

RecordList<InviteCandidate> WebInfo::getKFrndForInvite() const {
    const JsonValue friends = kaTalkFriendData[kOtherFriends];
    if (!friends.isArray()) return {};
    RecordList<InviteCandidate>::Rows candidates;
    for (const JsonValue& entry : friends.items()) {
        if (!entry["supported_device"].toBool() || entry["message_blocked"].toBool()) continue;
        const std::string kid = entry["user_id"].toText();
        // Someone already invited stays in the result, merely marked, while blocked friends and
        // unsupported devices are left out.
        const bool isInvited = std::ranges::find(vecInvitedKid, kid) != vecInvitedKid.end();
        candidates.push_back(std::make_shared<InviteCandidate>(InviteCandidate{
            kid, entry["nickname"].toText(), entry["profile_image_url"].toText(), isInvited}));
    }
    return RecordList<InviteCandidate>(std::move(candidates));
}

void WebInfo::updateFriendsLocation(const std::vector<PositionInfo>& positionInfos) {
    for (const PositionInfo& position : positionInfos) {
        for (const auto& row : vecWebFriendData) {
            if (row->Wid != position.friendWid) continue;
            // Channel 0 means that the friend is not playing.
            row->GamePlay = position.channelId == 0 ? 0 : 1;
            row->ChannelId = position.channelId;
            row->FriendRankPoint_old = position.oldScore;
            // The score can rise but not fall: with 120 stored, a position with 100 leaves 120,
            // and one with 150 makes it 150. The old score is simply overwritten.
            row->FriendRankPoint = std::max(row->FriendRankPoint, position.score);
        }
    }
    // Sorted once, after all positions are in. Equal scores put the player first, then the higher
    // old score.
    vecWebFriendData.sortBy([this](const WebFriendData& row) {
        return std::tuple(row.FriendRankPoint, row.Wid == profile().Wid, row.FriendRankPoint_old);
    });
}

bool WebInfo::canInvite(int wid) {
    const auto pause = dicCanInvite.find(wid);
    if (pause == dicCanInvite.end()) return true;
    // A pause with exactly 0 left still blocks. Once it has run out, the question itself starts
    // the next one: a first call gives true, and a second right after it gives false. Ask only
    // when the invitation will follow. For a friend without an entry no pause starts here;
    // setInviteRestrictTime() has to do that.
    if (pause->second.remainRealTime() >= 0) return false;
    setInviteRestrictTime(wid);
    return true;
}

void WebInfo::setInviteRestrictTime(int wid) {
    // Overwrites an entry, so a pause still running starts again at its full length.
    dicCanInvite.insert_or_assign(wid, RemainTime(kInvitePauseSeconds));
}

}  // namespace brakkon
