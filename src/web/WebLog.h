// Reports what the player does to the game-log service. Nothing waits for a report, and a lost one is not
// noticed.
#pragma once

#include <string>

#include "base/Singleton.h"

namespace brakkon {

class WebLog final : public Singleton<WebLog> {
public:
    void LOGIN();
    void LOGOUT();
    void BLOCK();
    void PRESENT_DENY();
    void WITHDRAWAL();
    void WITHDRAWAL_CANCEL();

    void INVITE_FRIEND(const std::string& kid);
    // The friend, their tank and its level.
    void USE_FRD_TANK(int fwid, int ftid, int tflv);
    void REUSE_FRD_TANK(int fwid, int ftid, int tflv, int remainTime);
    void REQ_FRD_PLAY(int fwid);
    void INVITE_FRD_PLAY(int fwid);

    // 0 for a refill, 1 for a purchase.
    void CHARGE_ENERGY(int type);
    void PRESENT_ENERGY();

    void BUY_TANK(int tid);
    // 1 for attack, 2 for hit points.
    void BUY_TANK_UP(int upgradeType, int upgradeLv, int tankLv);
    // 1 for a skin, 2 for anything else.
    void BUY_DECO(int decoType, int decoId);
    void BUY_DECO_ENC(int decoType, int decoId, int oldEnc, int newEnc);

    void START_PLAY();
    void PLAY_USE_ITEM(int UseItemID);
    // 1 for a win, 2 for a loss; the items' ids joined by ",".
    void END_PLAY(int WinFlag, int MakeCoin, const std::string& UseItemID);
    void RECHARGE_ITEM(int Coin);

    void CHARGE_COIN(int type);
    void CHARGE_GEM(int type);
    void PRESENT_GEM();
    void PRSENT_RECEIVE(int type);
    void PRSENT_RECEIVE_ALL(const std::string& type);

private:
    friend Singleton;
    WebLog() = default;
};

}  // namespace brakkon
