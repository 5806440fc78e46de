/*
 * Shows two ranked lists side by side, both built by one list template when the answer to the
 * ranking request arrives. The request goes out from the constructor, so the lists may be filled
 * in before the page is on screen. Closing emits CLOSEPAGE and then disposes the page.
 */
#include "screens/lobby/main/popups/LastRankPage.h"

#include "panels/Lettering.h"
#include "screens/lobby/common/Sprites.h"
#include "screens/lobby/main/lists/PlayerRow.h"
#include "web/Web.h"

namespace brakkon {
namespace {

constexpr Point kBoard{24, 22};
constexpr Point kCloseButton{722, 34};
constexpr Point kLeagueList{42, 134};
constexpr Point kFriendList{405, 134};
// Both lists are clipped to this one window, although each has its own position.
constexpr Rect kWindow{45, 134, 713, 300};

class LastRankListItem final : public PlayerRow {
public:
    LastRankListItem(const WebListedPlayer& data, int points)
        : PlayerRow(kLayout, "lastweek_table", isLocalPlayer(data.Wid) ? "I" : "DEFAULT") {
        addRankBadge(data.listIdx);
        addPhotoFrame(kPhoto);
        showPhoto(data.ImgUrl());
        showNickname(data.UserNick(), 22);
        add<Label>(kPoints, std::to_string(points), lettering::line(34, Align::Right, lettering::kYellow));
    }

private:
    static constexpr Layout kLayout{.nickname = {114, 35}, .nicknameRoom = 128};
    static constexpr Point kPoints{344, 35};
};

class LastRankList final : public ScrollList {
public:
    // The two record types keep their points under different names. The member pointer says which
    // field to read, so one template serves both.
    template <class Record>
    LastRankList(Point position, const RecordList<Record>& vecData, int Record::*points)
        : ScrollList({.position = position, .clip = kWindow}) {
        reset(vecData.size());
        for (std::size_t index = 0; const auto& record : vecData) {
            // The rank is the place in the received order, as nothing is sorted here. It is
            // written into the stored record before the row is made, because the row reads it for
            // its badge.
            record->listIdx = static_cast<int>(index);
            addRow(index, make<LastRankListItem>(*record, (*record).*points));
            if (isLocalPlayer(record->Wid)) bringIntoView(index);
            ++index;
        }
    }
};

}  // namespace

LastRankPage::LastRankPage() {
    loadDirectly({"/ui/league/league_lastweek_1.spr", "/ui/league/league_lastweek_2.spr",
                  "/ui/popup/lastweek_table.spr"});
    addDimmer();
    add<SpriteElement>(kBoard, "league_lastweek_1");
    addButton(kCloseButton, "btn_close", {this, &LastRankPage::close})->hasOverLabel = false;
    // Registered before the request is sent, so the answer finds its handler.
    web().addHandlerOnce(Web::FRIENDRANK, this, &LastRankPage::onRanks);
    web().req_FRIENDRANK();
}

void LastRankPage::onRanks() {
    const WebInfo& store = webInfo();
    // The picture stands in for missing league rows. The list is still added, empty, and the
    // friends' side does not depend on it.
    if (store.vecWeblgLastRnk.empty()) add<SpriteElement>(kLeagueList, "league_lastweek_2");
    addChild(make<LastRankList>(kLeagueList, store.vecWeblgLastRnk, &WebLeagueData::RankPointOld));
    addChild(make<LastRankList>(kFriendList, store.vecWebFrdLastRnk, &WebFriendData::FriendRankPoint));
}

void LastRankPage::close() {
    // Emitted while the page still exists. Only this path emits it: disposing the page directly
    // does not.
    CLOSEPAGE.emit();
    dispose();
}

}  // namespace brakkon
