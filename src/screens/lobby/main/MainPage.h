// The lobby's hub. It fetches the profile, connects to the game server and passes that server's messages on
// to its parts: the list area, the friend matches and the entry popups.
#pragma once

#include <array>

#include "net/Listeners.h"
#include "screens/lobby/common/LobbyPage.h"

namespace brakkon {

class EntryChecks;
class FriendMatch;
class ListArea;
class TankBox;

class MainPage final : public LobbyPage, public LobbyListener {
public:
    MainPage();
    ~MainPage() override;

    void create_SubTankList();

    void loginMessage() override;
    void activate_play_btn() override;

    void getFriendPositionAll(const std::vector<PositionInfo>& positions) override;
    void friendPosRes(FriendPosition position) override;
    void friendWithRes(int result) override;
    void friendInvite(int wid, const std::string& nickname) override;
    void gameJoin() override;
    void gameJoinFollow() override;

    void updateGameMoney(int coins) override;
    void eventTime(const std::string& content, int coin, int balance) override;
    void eventRaceInfo(int, int, int) override {}
    void leagueInfo(const LeagueInfo& league) override;
    void leagueRank(const std::vector<LeagueUserInfo>& rows) override;

    Ref<TankBox> tankBoxSub;

private:
    void onGameUser();
    void onSpritesLoaded();
    void init_Sock();
    void onLeavePrompt(unsigned flag);
    void onLeaveCancelled(const JsonValue& answer);

    void draw();
    void addTankCards();
    void addMatchButtons();
    void enableMatchButtons(bool isEnabled);
    bool isDrawn() const { return listArea_ != nullptr; }

    void onDispose() override;

    Ref<FriendMatch> friendMatch_;
    Ref<EntryChecks> entryChecks_;
    Ref<ListArea> listArea_;
    std::array<Ref<UIElement>, 2> matchButtons_;
    // The league ranking came before there was a place for it.
    bool hasMissedRanking_ = false;
};

}  // namespace brakkon
