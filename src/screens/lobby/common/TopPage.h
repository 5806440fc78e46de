// The bar across the top of a lobby page: energy with the time to its next refill, coins, gems and the menu.
// Whoever changes a balance calls update().
#pragma once

#include "engine/Label.h"
#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class GNBLayer;
class JsonValue;
class TopBar;

class TopPage final : public UILayer_Bytolbar {
public:
    TopPage();
    ~TopPage() override;

    void update();
    // Both fetch, and then update.
    void request_GETGAMEUSER();
    void request_ENERGYINFO();

    void closeGnb();

private:
    void addChargeButtons();
    void openGnb();
    void drawCountdown();
    void onTick();
    void onEnergyInfo(const JsonValue& answer);

    Ref<TopBar> bar_;
    // The whole energy, which may be more than five.
    Ref<Label> energy_;
    Ref<Label> countdown_;
    Ref<SpriteElement> badge_;
    Ref<GNBLayer> gnbLayer;
    // Runs after an error answer, during which the countdown does not ask again.
    Handle refetchPause_;
};

}  // namespace brakkon
