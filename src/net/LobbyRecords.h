// What the game server tells the lobby about the league.
#pragma once

#include <string>

namespace brakkon {

struct LeagueInfo {
    int leagueJoin = 0;  // 1 when last league's result is to be shown.
    int leagueType = 0;  // 0 for none, then 1 to 5.
    int prevHighScore = 0;
    int rewardCoin = 0;
    int hasGameMoney = 0;
};

struct LeagueUserInfo {
    int wid = 0;
    std::string kakaoId;
    std::string userNick;
    std::string imgUrl;  // The address follows a first letter, which is "o" if the picture may be shown.
    int avatar = 0;
    int tankID = 0;
    int attLevel = 0;
    int hpLevel = 0;
    int leagueScore = 0;
    int yesterdayRank = 0;
    int listIdx = 0;  // Set by the list that shows it.
};

}  // namespace brakkon
