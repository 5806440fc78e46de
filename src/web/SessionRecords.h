// The lobby's small records: the membership, energy, gifts, the game server's channels and who is on them.
#pragma once

#include <string>

#include "web/Unset.h"

namespace brakkon {

class JsonValue;

struct WebMemberData {
    int Wid = kUnset;
    // 1 when the service wants the device's facts again.
    int Update = kUnset;
};

struct WebEnergyData {
    void read(const JsonValue& answer);

    int AddEnergy = kUnset;
    int HasEnergy = kUnset;
    int MaxEnergy = kUnset;
    int NextEnerg = kUnset;
};

struct WebGiftData {
    void read(const JsonValue& row);

    // "" when the sender hides their picture.
    std::string SenderImgUrl() const;

    int Seq = kUnset;
    int SenderWid = kUnset;
    std::string SenderNick;
    std::string _SenderImgUrl;
    int ItemType = kUnset;
    int ItemCount = kUnset;
    std::string ReqDate;
    int listIdx = kUnset;
};

struct WebChannelData {
    void read(const JsonValue& row);

    int ChannelId = kUnset;
    std::string ServiceIp;
    int ListenPort = kUnset;
    int CurrentUserCount = kUnset;
    // Off for the channel that the player has just been sent out of.
    bool isConnect = true;
};

struct WebLocationData {
    void read(const JsonValue& answer);

    int FriendWid = kUnset;
    int ChannelId = kUnset;
    int PlayGame = kUnset;
};

// Where the game server says that a friend is.
struct PositionInfo {
    int friendWid = 0;
    int channelId = 0;  // 0 when they are not there.
    int score = 0;
    int oldScore = 0;
};

// A messenger friend who can be invited to the game.
struct InviteCandidate {
    std::string user_id;
    std::string nickname;
    std::string profile_image_url;
    bool isInvited = false;
    int listIdx = kUnset;
};

}  // namespace brakkon
