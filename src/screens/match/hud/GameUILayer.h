// The match's heads-up display: the battle's controls, and around them the players, the turn count, the
// gauges, the side buttons and the charge panel.
#pragma once

#include "battle/ObjectList.h"
#include "battle/hud/BattleHud.h"
#include "net/Listeners.h"
#include "screens/match/hud/AvataCutIn.h"
#include "screens/match/hud/ChargePanel.h"
#include "screens/match/hud/Coins.h"
#include "screens/match/hud/Gauges.h"
#include "screens/match/hud/TurnBanner.h"

namespace brakkon {

class GameScene;
class OptionPopupLayer;
class UserSlot;

class GameUILayer final : public BattleHud, public HudListener {
public:
    explicit GameUILayer(GameScene& scene);
    ~GameUILayer() override;

    // For the game layer, as it builds the tanks. The league marks lie over the slots.
    Ref<UserSlot> addSlot(const TankInfo& tank);
    void addLeagueMarks();
    void markOwnTank(Point onScreen);
    void removeOwnTankMarks() { mynames_.dispose(); }

    // Switches the controls for the turn that is being announced.
    void prepareTurn(bool isMine);
    TurnBanner& banner() { return *banner_; }
    void setTurnTime(int seconds, bool isMine);
    void showTurnTime() { spTime_->visble = true; }
    void hideTurnTime() override { spTime_->visble = false; }
    void setSuddenCounter(int seconds) { pbBoostUp_->setSecondsLeft(seconds); }

    void addCoin(const GameCoinInfo& award, Point fromScreen) override;
    void viewAvata(Tank& tank) override;

    void setPoint(int points) override { star_->setValue(points); }
    // At 0 the charge panel takes the item bar's place.
    void setEnergy(int energy) override;
    void chargeEnergy(int charged, int energy, int coins) override;
    void leaveRefused() override;

    void render() override;

private:
    // An empty record stands in for a player who is missing.
    UserInfo user(bool isMine) const;
    void addSideButtons();
    void addHints();
    void charge(bool isShown);
    void openOptions();
    void closeOptions();
    void onItemChosen(int itemIndex) override;
    void onDispose() override;

    GameScene& scene_;
    ChargePanel chargePanel_{*this};
    Ref<CoinCounter> ownCoins_;
    Ref<CoinCounter> otherCoins_;
    Ref<FeverBar> pbBoostUp_;
    Ref<StarLayer> star_;
    Ref<SpriteElement> spTime_;
    // Only for a player without a league.
    Ref<SpriteElement> itemHint_;

    // Drawn over the list, in this order.
    ObjectList<SpriteElement> mynames_;
    ObjectList<CoinSprite> coins_;
    const Ref<AvataCutIn> cutIn_ = make<AvataCutIn>();
    const Ref<TurnBanner> banner_ = make<TurnBanner>();
    Ref<OptionPopupLayer> optionLayer_;
};

}  // namespace brakkon
