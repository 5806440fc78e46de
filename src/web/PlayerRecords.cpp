/*
 * Fills the player records from JSON rows and derives what is shown from them, such as shortened
 * nicks and grouped money. A derived read first calls the read of its bases by name, so one row
 * feeds the whole chain. Waiting times arrive as seconds and go through setters, because a
 * countdown has to start at the moment the value is stored. Fields such as listIdx and isOwn are
 * not read here and keep their value.
 */
#include "web/PlayerRecords.h"

#include "base/JsonValue.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "web/StringUtil.h"

namespace brakkon {
namespace {

constexpr int kEnergyFull = -1;
constexpr int kGiftPauseSeconds = 20 * 3600;

}  // namespace

std::string WebPlayerData::UserNick() const {
    return std::string(firstCharacters(_UserNick, 8));
}

std::string WebPlayerData::UserNick20() const {
    return std::string(firstCharacters(_UserNick, 20));
}

std::string WebPlayerData::ImgUrl() const {
    // A stored text that starts with "x" still gives the address when isOwn is true, and ""
    // otherwise.
    return isOwn ? StringUtil::getPureImgUrl(_ImgUrl) : StringUtil::getPublicImgUrl(_ImgUrl);
}

void WebPlayerData::read(const JsonValue& row) {
    Wid = row["Wid"].toInt();
    KakaoId = row["KakaoId"].toText();
    _UserNick = row["UserNick"].toText();
    _ImgUrl = row["ImgUrl"].toText();
    LeagueType = row["LeagueType"].toInt();
}

void WebGameUserData::read(const JsonValue& answer) {
    WebPlayerData::read(answer);
    WebTankOutfit::read(answer);
    Avatar = answer["Avatar"].toInt();
    GameMoney = answer["GameMoney"].toInt();
    Cash = answer["Cash"].toInt();
    SubTankId = answer["SubTankId"].toInt();
    HasEnergy = answer["HasEnergy"].toInt();
    MaxEnergy = answer["MaxEnergy"].toInt();
    ChannelId = answer["ChannelId"].toInt();
    GiftCount = answer["GiftCount"].toInt();
    setNextEnergySec(answer["NextEnergySec"].toInt());
}

std::string WebGameUserData::szGameMoney() const {
    return groupDigits(GameMoney);
}

std::string WebGameUserData::szCash() const {
    return groupDigits(Cash);
}

// Avatars 1 and 2 give 0, 3 and 4 give 1, 5 and 6 give 2. The unset case is split off first
// because subtracting 1 from the smallest int would overflow.
int WebGameUserData::Race() const {
    // Each race has two avatars.
    return Avatar == kUnset ? kUnset : (Avatar - 1) >> 1;
}

void WebGameUserData::setNextEnergySec(int seconds) {
    _NextEnergySec = seconds;
    // Full energy clears the countdown, so that one from an earlier answer does not go on running.
    NextEnergySec_Time = seconds == kEnergyFull ? std::nullopt : std::optional(RemainTime(seconds));
}

void WebListedPlayer::read(const JsonValue& row) {
    WebPlayerData::read(row);
    WebTankLook::read(row);
    Avatar = row["Avatar"].toInt();
}

void WebFriendData::read(const JsonValue& row) {
    WebListedPlayer::read(row);
    FriendRankPoint = row["FriendRankPoint"].toInt();
    FriendRankPoint_old = row["FriendRankPointOld"].toInt();
    ChannelId = row["ChannelId"].toInt();
    GamePlay = row["GamePlay"].toInt();
    GiftDeny = row["GiftDeny"].toInt();
    setNextUseFriendTank(row["NextUseFriendTank"].toInt());
    setNextSendPresent(row["NextSendPresent"].toInt());
}

// Replaces any earlier countdown, so the seconds count from this call.
void WebFriendData::setNextUseFriendTank(int seconds) {
    _NextUseFriendTank = seconds;
    NextUseFriendTank_Time.emplace(seconds);
}

void WebFriendData::setNextSendPresent(int seconds) {
    _NextSendPresent = seconds;
    NextSendPresent_Time.emplace(seconds);
}

// Starts the wait of 72,000 seconds, or 20 hours, on the spot; the next read of a friend row
// overwrites it.
void WebFriendData::init_NextSendPresent() {
    setNextSendPresent(kGiftPauseSeconds);
}

void WebLeagueData::read(const JsonValue& row) {
    WebListedPlayer::read(row);
    RankPointOld = row["RankPointOld"].toInt();
}

// Builds on WebPlayerData and not on WebListedPlayer, so the tank is a bare id and level and there
// is no avatar.
void WebRankData::read(const JsonValue& row) {
    WebPlayerData::read(row);
    Rank = row["Rank"].toInt();
    TankId = row["TankId"].toInt();
    TankLevel = row["TankLevel"].toInt();
    MidnightRank = row["MidnightRank"].toInt();
    LeaguePoint = row["LeaguePoint"].toInt();
}

}  // namespace brakkon
