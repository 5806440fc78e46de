// The tank shop: browse the tanks, buy one for gems, make an owned one the main tank, and upgrade it.
#pragma once

#include <array>

#include "screens/lobby/common/BuyButton.h"
#include "screens/lobby/common/LobbyPage.h"
#include "screens/lobby/common/TankBox.h"
#include "screens/lobby/tank/TankLists.h"
#include "screens/lobby/upgrade/AbilityLayer.h"

namespace brakkon {

class TankPage final : public LobbyPage {
public:
    TankPage();

    // Redraws everything for the selected tank.
    void update();
    void onInvitationReward() override;

private:
    void fetch();
    void build();
    void addDescription();
    void addPurchaseArea();
    void addUpgrades();
    void updatePurchaseArea(bool isOwned);

    void select(const TankInfoData& tank);
    void changeTank(int id);
    void onTankChanged(int id);
    void buy();
    void onBought(const TankInfoData& tank, int goodsIndex, const JsonValue& answer);
    void onDelivered(const TankInfoData& tank);
    void onUpgraded(int upType);

    const TankInfoData* selected_ = nullptr;
    // The main tank that the player asked for last.
    int wantedTank_ = 0;

    Ref<TankBox> card_;
    Ref<Label> description_;
    Ref<SpriteElement> weapon_;
    Ref<Label> weaponDescription_;
    Ref<Label> tankName_;
    Ref<BuyButton> buyButton_;
    Ref<UIElement> eventButton_;
    Ref<SpriteElement> packIcon_;
    Ref<SpriteElement> ownedMark_;
    std::array<Ref<AbilityLayer>, 2> upgrades_;
    Ref<TankLists> tanks_;
};

}  // namespace brakkon
