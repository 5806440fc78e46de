// The page between the main page and the waiting room, on which the player readies the main tank or the
// support tank: special weapons, upgrades, a bought win streak, and at last the buffs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/Listeners.h"
#include "screens/lobby/common/LobbyPage.h"
#include "screens/lobby/common/SteadyElement.h"
#include "screens/lobby/common/TankBox.h"
#include "screens/lobby/upgrade/AbilityLayer.h"
#include "screens/lobby/versus/ItemSlotV.h"

namespace brakkon {

class VersusPage final : public LobbyPage, public VersusListener {
public:
    VersusPage();

    void buyItem(int goodsIndex, int type, int winContinuity, const std::string& code) override;
    void update();

private:
    enum class Tab { Main, Support };

    void build();
    void addTabs();
    void onTabTouched(Tab tab);
    void showTab(Tab tab);
    // Null when the store lacks its row.
    std::shared_ptr<WebTankData> shownTank() const;
    void onUpgraded(int upType);

    bool isOfferPutAway() const;
    void openOffer();
    void onOfferClosed(bool isPutAway);

    // Null while the default support tank or a friend's is chosen, which locks the second tab.
    std::shared_ptr<WebTankData> support_;
    Tab tabIndex = Tab::Main;
    // The day on which the page was built, as the options keep it.
    std::string today_;

    Ref<SteadyElement> mainTab_;
    Ref<SteadyElement> supportTab_;
    Ref<ItemSlotV> slots_;
    Ref<TankBox> card_;
    std::vector<Ref<AbilityLayer>> panels_;
    Ref<Label> streak_;
};

}  // namespace brakkon
