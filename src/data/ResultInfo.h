// The result of a match: what the game server reported, and what the client adds on the way to the result
// screen. It is shared, since it outlives that screen while the player visits the charge page.
#pragma once

#include <memory>
#include <vector>

namespace brakkon {

struct UserInfo;

struct ResultInfo {
    // The values of `withFriend`.
    static constexpr int kMatchmaking = 0;
    static constexpr int kFriendMatch = 1;
    static constexpr int kFriendLeft = 2;

    bool isWin() const;
    // The local player's win streak after this match, won or bought.
    int continuityCount() const;
    // Disposes the other players' pictures.
    void dispose();

    int winnerWid = 0;
    int winnerLeagueType = 0;
    int loserWid = 0;
    int loserLeagueType = 0;
    bool isDoubleCoinEvent = false;
    int playGetCoin = 0;
    int playBonusCoin = 0;
    int hasCoin = 0;
    int brakkPoint = 0;
    int winContinuityCount = 0;
    int winContinuityPoint = 0;
    int levelBonus = 0;  // Percent.
    int prevGameScore = 0;
    int gameScore = 0;
    int accumulateWinCount = 0;
    int rewardCoin = 0;
    int withFriend = kMatchmaking;
    int eventRaceRankRace = 0;  // 0 for no event; 1 Earth, 2 Pluto, 3 Guardians, 4 every race.
    int evventRaceRankRegScore = 0;

    int gameMode = 0;
    std::vector<std::shared_ptr<UserInfo>> users;  // The local player comes first.
    int hasEnergy = 0;
    int buyContinuityCount = 0;
    // Whether `hasCoin` and `hasEnergy` still hold; after a visit to the charge page they do not.
    bool coinReflash = true;
};

}  // namespace brakkon
