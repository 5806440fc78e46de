/*
 * Sorts the received league records, numbers them by their place and builds one row from each,
 * bringing the local player's row into view. An empty league gets a picture instead of rows.
 */
#include "screens/lobby/main/lists/LeagueList.h"

#include <algorithm>

#include "panels/Lettering.h"
#include "screens/lobby/common/Sprites.h"
#include "screens/lobby/main/lists/PlayerRow.h"

namespace brakkon {
namespace {

class LeagueListItem final : public PlayerRow {
public:
    explicit LeagueListItem(const LeagueUserInfo& data) : PlayerRow(kLayout) {
        showAsOwn(isLocalPlayer(data.wid));
        addRankBadge(data.listIdx);
        addPhotoFrame(kPhoto);
        // Only an address marked with a leading 'o' is shown, without the mark: "oabc" loads
        // "abc". Otherwise the frame stays empty.
        if (data.imgUrl.starts_with('o')) showPhoto(data.imgUrl.substr(1));
        showNickname(data.userNick);
        showLevel(data.attLevel + data.hpLevel);
        showTank(data.tankID);
        add<Label>(kScore, std::to_string(data.leagueScore),
                   lettering::line(32, Align::Right, lettering::kYellow));
    }

private:
    static constexpr Layout kLayout{{114, 20}, 176, {114, 50}, {174, 37}, 92};
    static constexpr Point kScore{396, 35};
};

bool compareLeague(const LeagueUserInfo& a, const LeagueUserInfo& b) {
    // Higher scores come first. On equal scores the local player leads, because (50, true) is
    // greater than (50, false). Other ties compare as equal, and the stable sort keeps them in the
    // order received.
    return std::pair(a.leagueScore, isLocalPlayer(a.wid)) > std::pair(b.leagueScore, isLocalPlayer(b.wid));
}

}  // namespace

LeagueList::LeagueList(std::vector<LeagueUserInfo> rankData) : ScrollList(kListArea) {
    if (rankData.empty()) {
        loadDirectly({"/ui/league/league_main_league_1.spr"});
        add<SpriteElement>({}, "league_main_league_1");
    }
    std::ranges::stable_sort(rankData, compareLeague);
    reset(rankData.size());
    for (std::size_t index = 0; index < rankData.size(); ++index) {
        LeagueUserInfo& record = rankData[index];
        // Set before the row is made, since the row's constructor reads it for the rank badge. It
        // counts from 0.
        record.listIdx = static_cast<int>(index);
        addRow(index, make<LeagueListItem>(record));
        if (isLocalPlayer(record.wid)) bringIntoView(index);
    }
}

}  // namespace brakkon
