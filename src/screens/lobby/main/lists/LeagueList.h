// The players of the player's league, by score.
#pragma once

#include <vector>

#include "net/LobbyRecords.h"
#include "screens/lobby/common/ScrollList.h"

namespace brakkon {

class LeagueList final : public ScrollList {
public:
    explicit LeagueList(std::vector<LeagueUserInfo> rankData);
};

}  // namespace brakkon
