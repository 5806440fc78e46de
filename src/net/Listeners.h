// What each kind of scene hears from the game server. A packet asks the present scene for its interface,
// and drops its effect when the scene is of another kind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/LobbyRecords.h"
#include "net/MatchRecords.h"

namespace brakkon {

class TankInfo;
struct PositionInfo;
struct ResultInfo;
struct UserInfo;

// The main page.
class LobbyListener {
public:
    enum class FriendPosition { Found = 1, InMatch, Absent };

    // The link is certified, and the link is being replaced.
    virtual void loginMessage() = 0;
    virtual void activate_play_btn() = 0;

    virtual void getFriendPositionAll(const std::vector<PositionInfo>& positions) = 0;
    virtual void friendPosRes(FriendPosition position) = 0;
    // The challenged friend did not accept.
    virtual void friendWithRes(int result) = 0;
    virtual void friendInvite(int wid, const std::string& nickname) = 0;
    // The friend accepted, and the player is called into the friend's room.
    virtual void gameJoin() = 0;
    virtual void gameJoinFollow() = 0;

    virtual void updateGameMoney(int coins) = 0;
    virtual void eventTime(const std::string& content, int coin, int balance) = 0;
    virtual void eventRaceInfo(int race, int score, int rankPercent) = 0;
    virtual void leagueInfo(const LeagueInfo& league) = 0;
    virtual void leagueRank(const std::vector<LeagueUserInfo>& rows) = 0;

protected:
    ~LobbyListener() = default;
};

class VersusListener {
public:
    // A streak of 0 is a failure; `code` is the server's reason, if it gave one.
    virtual void buyItem(int goodsIndex, int type, int winContinuity, const std::string& code) = 0;

protected:
    ~VersusListener() = default;
};

// The waiting room.
class RoomListener {
public:
    // These three also reach the latest room while it is not yet shown (CommunicationManager::wrs).
    virtual void roomInfo(const std::vector<std::shared_ptr<UserInfo>>& users) = 0;
    virtual void setMap(int mapID) = 0;
    // For a room that is not shown: it disposes itself.
    virtual void joinRefused() = 0;

    virtual void addUser(const std::shared_ptr<UserInfo>& user) = 0;
    virtual void leaveGameUser(int wid) = 0;
    virtual void machingCount(int counter) = 0;
    // Loads the match. There are two to four tanks, each with its model and at its own order index.
    virtual void gameStart(int mapID, const std::vector<std::shared_ptr<TankInfo>>& tanks) = 0;

protected:
    ~RoomListener() = default;
};

// The layer of a match that holds its tanks and missiles. A tank index may be one that the match lacks.
class GameLayerListener {
public:
    virtual void correct(const std::vector<CorrectInfo>& corrections) = 0;
    virtual void changeTurn(int tank) = 0;
    virtual void setTime(int tank, int seconds) = 0;
    virtual void move(int tank, int x, int y, int way) = 0;
    virtual void moveError(int tank, int x, int y) = 0;
    virtual void useItem(int tank, int itemIndex) = 0;
    virtual void showEmoticon(int wid, int emoticon) = 0;

    virtual void shoot(const NetworkShotInfo& shot) = 0;
    virtual void setExtraFire(const ExtraShotInfo& shot) = 0;
    virtual void setCarpetFire(const CarpetFireInfo& fire) = 0;

    virtual void setMineInfo(const MineInfo& mine) = 0;
    virtual void objectAction(const ObjectActionInfo& action) = 0;
    virtual void explosionMine(const MineExplosionInfo& explosion) = 0;
    virtual void setDamage(const DamageInfo& damage) = 0;
    virtual void setExtraDamage(const DamageSubInfo& damage) = 0;
    virtual void setDistroy(const std::vector<int>& tanks) = 0;
    virtual void setBunji(int tank) = 0;
    virtual void setCoin(const GameCoinInfo& coins) = 0;
    virtual void hpRepair(int tank, int healed, int hp) = 0;
    virtual void teleport(const TeleportInfo& teleport) = 0;
    virtual void drain(const DrainHPInfo& drain) = 0;
    virtual void addBuff(const BuffInfo& buff) = 0;
    virtual void addRemoveBuff(const BuffInfo& buff) = 0;

    virtual void result(const std::shared_ptr<ResultInfo>& result) = 0;
    // The lobby's energy, for the result.
    virtual void setEnergy(int energy) = 0;
    // The player has left, and the friend of a friend match has.
    virtual void leaveGame() = 0;
    virtual void setLeaveCode() = 0;

protected:
    ~GameLayerListener() = default;
};

// A match's heads-up display.
class HudListener {
public:
    virtual void setPoint(int points) = 0;
    // The energy that items cost.
    virtual void setEnergy(int energy) = 0;
    virtual void chargeEnergy(int charged, int energy, int coins) = 0;
    // The server keeps the player in the match.
    virtual void leaveRefused() = 0;

protected:
    ~HudListener() = default;
};

class MatchListener {
public:
    // The match flies with this many times the wind of the turn-start message.
    static constexpr int kWindScale = 10;

    // The match's wind, already scaled.
    virtual void setWind(int wind) = 0;
    virtual void setSuddenCounter(int counter) = 0;

    virtual GameLayerListener& gameLayerListener() = 0;
    virtual HudListener& hudListener() = 0;

protected:
    ~MatchListener() = default;
};

class ResultListener {
public:
    virtual void setEnergy(int energy) = 0;
    virtual void eventRank(int errorCode, int race, int score, int rankPercent) = 0;
    // A streak of 0 is a failure; `code` is the server's reason, if it gave one.
    virtual void buyItem(int goodsIndex, int type, int winContinuity, const std::string& code) = 0;
    // The opponent has left, and the player has.
    virtual void leaveUser() = 0;
    virtual void leaveGame(int code) = 0;

protected:
    ~ResultListener() = default;
};

}  // namespace brakkon
