// How anything opens another screen without knowing its class. The application implements it, and owns each
// new scene until that has loaded and taken the place of the present one.
#pragma once

#include <memory>
#include <vector>

namespace brakkon {

class TankInfo;
struct ResultInfo;
struct UserInfo;

enum class ChargeTab { Cash, Coin, Energy };

struct MatchSetup {
    // The local player, then the opponent.
    std::vector<std::shared_ptr<UserInfo>> users;
    // By tank order index.
    std::vector<std::shared_ptr<TankInfo>> tanks;
    int mapID = 0;
};

class Navigator {
public:
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    // These replace the present scene at once.
    virtual void openMainPage() = 0;
    virtual void openVersusPage() = 0;
    virtual void openInventoryPage() = 0;
    virtual void openTankPage() = 0;
    virtual void openChargePage(ChargeTab tab) = 0;
    virtual void openFirstSetup() = 0;

    // The present scene stays until these have loaded.
    virtual void openTutorial() = 0;
    virtual void openMatch(MatchSetup setup) = 0;
    virtual void openResult(std::shared_ptr<ResultInfo> result) = 0;
    // With `isSendStart` the room asks to join and is shown when the server has answered; a rematch's room
    // asks nothing and is shown at once.
    virtual void openWaitingRoom(bool isSendStart = true) = 0;

    // Ends the present scene, and any that is loading, and runs the start-up again, as after a log-out.
    virtual void startGame() = 0;

protected:
    // There is one at a time, and navigator() gives it for as long as it exists.
    Navigator();
    virtual ~Navigator();
};

Navigator& navigator();

}  // namespace brakkon
