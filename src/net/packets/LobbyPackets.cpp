// The messages about friends, energy, coins, events and the league.

#include "data/MyInfo.h"
#include "net/IoSession.h"
#include "net/Requests.h"
#include "net/packets/Receiving.h"
#include "web/SessionRecords.h"

namespace brakkon {
namespace {

using enum PacketCommand;

// The zeros are what the result page receives when the server reports an error in place of a
// standing.
struct RaceStanding {
    int race = 0;
    int score = 0;
    int rankPercent = 0;
};

// Takes 9 bytes: a byte and two ints. The braces guarantee that they are read in the order
// written.
RaceStanding readRaceStanding(ExByteArray& body) {
    return {body.readByte(), body.readInt(), body.readInt()};
}

// Takes 14 bytes per friend, in the order int, short, int, int; readList calls it once for each
// row.
PositionInfo readPosition(ExByteArray& body) {
    return {body.readInt(), body.readShort(), body.readInt(), body.readInt()};
}

// The initializers run from top to bottom, so their order is the wire order. Moving one, or adding
// a field in the middle, makes every later field read the wrong bytes, and the rows after it too.
LeagueUserInfo readLeagueUser(ExByteArray& body) {
    return {.wid = body.readInt(),
            .kakaoId = body.readText(),
            .userNick = body.readText(),
            .imgUrl = body.readText(),
            .avatar = body.readShort(),
            .tankID = body.readShort(),
            .attLevel = body.readShort(),
            .hpLevel = body.readShort(),
            .leagueScore = body.readInt(),
            .yesterdayRank = body.readShort()};
}

struct pkOP_FRIEND_ALLPOS_RES : Received<OP_FRIEND_ALLPOS_RES> {
    void setPacket(IoSession&, ExByteArray& body) override {
        // The count is read before readList starts on the rows, and the rows are read even when
        // there is no lobby to show them.
        const auto positions = readList(body.readShort(), body, readPosition);
        if (auto* lobby = present<LobbyListener>()) lobby->getFriendPositionAll(positions);
    }
};

struct pkOP_FRIEND_POS_RES : Received<OP_FRIEND_POS_RES> {
    void setPacket(IoSession& session, ExByteArray& body) override {
        using enum LobbyListener::FriendPosition;
        const int wid = body.readInt();
        const int channel = body.readShort();
        const bool isBusy = body.readByte() == 1;
        // Channel 0 wins over the busy byte. Channel 0 gives Absent whatever the byte says,
        // channel 3 with byte 1 gives InMatch, and channel 3 with byte 0 gives Found.
        const auto position = channel == 0 ? Absent : isBusy ? InMatch : Found;

        // A friend who cannot be met must not be named by the next matchmaking.
        MyInfo::getInstance().gameWithFriend = position == Found ? wid : 0;
        if (auto* lobby = present<LobbyListener>()) lobby->friendPosRes(position);
        // gameWithFriend must be set by now: the handler of the move's answer, or the
        // certification after the move, names that friend in its own request.
        if (position == Found) session.write(pkOP_CHANNEL_MOVE_REQ(channel).getPacket());
    }
};

// Uses the codes of FriendAnswer. An answer of 5 resets gameWithFriend to 0 and is passed to the
// lobby as it is; an answer of 1 keeps the friend and starts the join.
struct pkOP_FRIEND_WITH_RES : Received<OP_FRIEND_WITH_RES> {
    void setPacket(IoSession&, ExByteArray& body) override {
        // Skips an unused int; the read is needed to reach the result behind it.
        body.readInt();
        const int result = body.readByte();
        // Done before the lobby is looked up, so a refusal is recorded even when no lobby is
        // present.
        if (result != kFriendAccepted) MyInfo::getInstance().gameWithFriend = 0;

        auto* lobby = present<LobbyListener>();
        if (!lobby) return;
        if (result == kFriendAccepted) {
            // pkOP_GAME_JOIN_REQ writes this list, so buffs left from an earlier game must be gone
            // before gameJoin.
            MyInfo::getInstance().buffArray.clear();
            lobby->gameJoin();
        } else {
            lobby->friendWithRes(result);
        }
    }
};

// Only reports the challenge; the reply is a separate pkOP_FRIEND_INVITE_ANS that needs this wid.
struct pkOP_FRIEND_INVITE_QUS : Received<OP_FRIEND_INVITE_QUS> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int wid = body.readInt();
        const std::string nickname = readNickname(body);
        if (auto* lobby = present<LobbyListener>()) lobby->friendInvite(wid, nickname);
    }
};

// Of the three fields only the first is used. The result page and the game layer are checked
// independently, so either, both or neither may be updated.
struct pkOP_ENERGY_HAS_SND : Received<OP_ENERGY_HAS_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int energy = body.readShort();
        body.readShort();
        body.readInt();
        if (auto* result = present<ResultListener>()) result->setEnergy(energy);
        if (auto* layer = gameLayer()) layer->setEnergy(energy);
    }
};

struct pkOP_ENERGY_USE_SND : Received<OP_ENERGY_USE_SND> {
    // Three shorts and an int, none of them used.
    void setPacket(IoSession&, ExByteArray& body) override { body.readBytes(10); }
};

struct pkOP_GAME_MONEY_BALANCE_SND : Received<OP_GAME_MONEY_BALANCE_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int coins = body.readInt();
        if (auto* lobby = present<LobbyListener>()) lobby->updateGameMoney(coins);
    }
};

struct pkOP_EVENT_TIME_SND : Received<OP_EVENT_TIME_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const std::string content = body.readText();
        const int coin = body.readInt();
        const int balance = body.readInt();
        if (auto* lobby = present<LobbyListener>()) lobby->eventTime(content, coin, balance);
    }
};

struct pkOP_EVENT_RACERANK_INFO_RES : Received<OP_EVENT_RACERANK_INFO_RES> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const auto [race, score, rankPercent] = readRaceStanding(body);
        if (auto* lobby = present<LobbyListener>()) lobby->eventRaceInfo(race, score, rankPercent);
    }
};

struct pkOP_EVENT_RACERANK_RES : Received<OP_EVENT_RACERANK_RES> {
    void setPacket(IoSession&, ExByteArray& body) override {
        const int errorCode = body.readShort();
        // On an error no standing is read from the body, and the page still gets its call, with
        // the code and three zeros.
        const auto [race, score, rankPercent] = errorCode == 0 ? readRaceStanding(body) : RaceStanding{};
        if (auto* result = present<ResultListener>()) result->eventRank(errorCode, race, score, rankPercent);
    }
};

struct pkOP_LEAGUE_INFO_SND : Received<OP_LEAGUE_INFO_SND> {
    void setPacket(IoSession&, ExByteArray& body) override {
        // The braces read the five fields from left to right; winContinuity comes after them and
        // belongs to MyInfo, not to the league record.
        const LeagueInfo league{body.readByte(), body.readByte(), body.readInt(), body.readShort(),
                                body.readInt()};
        // Stored whether or not there is a lobby, so the value is kept for later use.
        MyInfo::getInstance().winContinuity = body.readShort();
        if (auto* lobby = present<LobbyListener>()) lobby->leagueInfo(league);
    }
};

struct pkOP_LEAGUE_RANK_RES : Received<OP_LEAGUE_RANK_RES> {
    void setPacket(IoSession&, ExByteArray& body) override {
        // An unused byte stands before the count. Without this read the count would be taken from
        // the wrong place.
        body.readByte();
        const auto rows = readList(body.readShort(), body, readLeagueUser);
        if (auto* lobby = present<LobbyListener>()) lobby->leagueRank(rows);
    }
};

}  // namespace

// A message class has no effect until it is listed here, since the selecter knows only the opcodes
// in its table.
void addLobbyPackets(PacketSelecter& selecter) {
    selecter.add<pkOP_FRIEND_ALLPOS_RES, pkOP_FRIEND_POS_RES, pkOP_FRIEND_WITH_RES, pkOP_FRIEND_INVITE_QUS,
                 pkOP_ENERGY_HAS_SND, pkOP_ENERGY_USE_SND, pkOP_GAME_MONEY_BALANCE_SND, pkOP_EVENT_TIME_SND,
                 pkOP_EVENT_RACERANK_INFO_RES, pkOP_EVENT_RACERANK_RES, pkOP_LEAGUE_INFO_SND,
                 pkOP_LEAGUE_RANK_RES>();
}

}  // namespace brakkon
