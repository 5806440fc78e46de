// Buys a win streak: the web shop takes the coins, and then the game server applies the streak. It is no part
// of a screen, so a purchase that has been paid for reaches the server even when the screen has gone,
// and waits for the next connection when there is none.
#pragma once

#include <string>

#include "base/Signal.h"
#include "base/Singleton.h"
#include "base/WeakRef.h"
#include "panels/StreakGoods.h"

namespace brakkon {

class JsonValue;

struct StreakOutcome {
    bool isBought() const { return streak != 0; }

    int goodsIndex = 0;
    int streak = 0;
    // Why it was refused, if the shop or the server said so.
    std::string code;
    // The connection was down, or dropped during the wait.
    bool isOffline = false;
};

class StreakPurchase final : public Owner, public Singleton<StreakPurchase> {
public:
    static bool canAfford(const StreakGoods& goods);

    // May finish before it returns. A failure is reported only while the buyer is there.
    void buy(Owner* buyer, const StreakGoods& goods);
    // The game server's answer, from the scene that heard it. A streak of 0 is a refusal.
    void confirm(int goodsIndex, int streak, const std::string& code);

    // A bought streak is the player's by now.
    Signal<const StreakOutcome&> finished;

private:
    friend Singleton;
    StreakPurchase();

    void onPaid(const JsonValue& answer);
    void sendPaidGoods();
    void onOffline();
    void fail(const StreakOutcome& outcome);

    WeakRef<Owner> buyer_;
    // The goods that the shop has yet to answer for, or 0.
    int tempGoosIndex_ = 0;
    // The goods that are paid for and that the game server has yet to be told of, or 0.
    int paidGoods_ = 0;
};

}  // namespace brakkon
