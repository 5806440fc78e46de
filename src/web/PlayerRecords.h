// The players that the web service's answers describe: the profile, friends and the rows of rankings.
#pragma once

#include <optional>
#include <string>

#include "web/RemainTime.h"
#include "web/WebTankData.h"

namespace brakkon {

struct WebPlayerData {
    // The first 8 and the first 20 characters.
    std::string UserNick() const;
    std::string UserNick20() const;
    void setUserNick(std::string nick) { _UserNick = std::move(nick); }

    // The address to load, or "" for no picture. Only its owner sees a hidden one.
    std::string ImgUrl() const;
    void setImgUrl(std::string stored) { _ImgUrl = std::move(stored); }

    // The service keeps the row of a member who has left, without their messenger id.
    bool hasLeft() const { return KakaoId == "0"; }

    int Wid = kUnset;
    std::string KakaoId;
    std::string _UserNick;
    std::string _ImgUrl;
    int LeagueType = kUnset;
    // Whether this is the local player.
    bool isOwn = false;

protected:
    void read(const JsonValue& row);
};

// The local player's profile, with the main tank.
struct WebGameUserData : WebPlayerData, WebTankOutfit {
    WebGameUserData() { isOwn = true; }
    void read(const JsonValue& answer);

    // "1,234"
    std::string szGameMoney() const;
    std::string szCash() const;
    // 0 earth, 1 pluto, 2 guardians; unset while the avatar is.
    int Race() const;

    // Until the next point of energy; -1, and no countdown, when it is full.
    int NextEnergySec() const { return _NextEnergySec; }
    void setNextEnergySec(int seconds);

    // Makes that tank the main tank.
    void copyWebTankData(const WebTankData& wtd) { WebTankOutfit::operator=(wtd); }

    int Avatar = kUnset;
    int GameMoney = kUnset;
    int Cash = kUnset;
    int SubTankId = kUnset;
    int HasEnergy = kUnset;
    int MaxEnergy = kUnset;
    int ChannelId = kUnset;
    int GiftCount = kUnset;
    std::optional<RemainTime> NextEnergySec_Time;

private:
    int _NextEnergySec = kUnset;
};

// A row of a list that shows players with their main tanks.
struct WebListedPlayer : WebPlayerData, WebTankLook {
    int Avatar = kUnset;
    // The lists number their rows in it.
    int listIdx = kUnset;

protected:
    void read(const JsonValue& row);
};

struct WebFriendData : WebListedPlayer {
    void read(const JsonValue& row);

    // Seconds until the friend's tank can be borrowed, and until they can be sent a gift. Setting either
    // starts its countdown.
    int NextUseFriendTank() const { return _NextUseFriendTank; }
    void setNextUseFriendTank(int seconds);
    int NextSendPresent() const { return _NextSendPresent; }
    void setNextSendPresent(int seconds);
    // A gift has just been sent.
    void init_NextSendPresent();

    int FriendRankPoint = kUnset;
    int FriendRankPoint_old = kUnset;
    int ChannelId = kUnset;  // 0 while not connected.
    int GamePlay = kUnset;   // 1 while on the game server.
    int GiftDeny = kUnset;   // 1 when gifts are refused.
    std::optional<RemainTime> NextUseFriendTank_Time;
    std::optional<RemainTime> NextSendPresent_Time;

private:
    int _NextUseFriendTank = kUnset;
    int _NextSendPresent = kUnset;
};

// A row of last week's league.
struct WebLeagueData : WebListedPlayer {
    void read(const JsonValue& row);

    int RankPointOld = kUnset;
};

struct WebRankData : WebPlayerData {
    void read(const JsonValue& row);

    int Rank = kUnset;
    int TankId = kUnset;
    int TankLevel = kUnset;
    int MidnightRank = kUnset;
    int LeaguePoint = kUnset;
    int listIdx = kUnset;
};

}  // namespace brakkon
