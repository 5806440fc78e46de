// The skin inventory: buy a skin, put it on the main tank or take it off, and have its abilities drawn anew.
#pragma once

#include "screens/lobby/common/BuyButton.h"
#include "screens/lobby/common/LobbyPage.h"
#include "screens/lobby/inventory/IntentoryList.h"
#include "screens/lobby/inventory/SkinAbilities.h"

namespace brakkon {

class InventoryPage final : public LobbyPage {
public:
    InventoryPage();

    // Redraws the top bar, the grid and the details of the selected skin.
    void update();

private:
    void fetch();
    void build();
    void addDetails();
    void addScrollBar();
    void moveBar();
    void updatePurchaseArea();

    void select(const SkinRow& row);
    void toggleMount();
    void mount(const WebInvenData& row, int invenSeq);
    void onMounted(const JsonValue& answer);

    // The page stays locked from an order until its follow-up request has been answered.
    using Step = void (InventoryPage::*)(const SkinRow& row, const JsonValue& answer);
    void await(std::string_view reqId, const SkinRow& row, Step step);
    void buy();
    void onBought(const SkinRow& row, const JsonValue& answer);
    void onDelivered(const SkinRow& row, const JsonValue& answer);
    void enchant();
    void onEnchanted(const SkinRow& row, const JsonValue& answer);
    void onNewAbilities(const SkinRow& row, const JsonValue& answer);

    // Null only in an empty inventory.
    SkinRow selected_;
    // A row was touched while another was being mounted, and has its turn next.
    bool isMountDue_ = false;
    // Of the skin that is being delivered, for the game log.
    int oldEnchant_ = 0;

    Ref<IntentoryList> grid_;
    Ref<SpriteElement> bar_;
    Ref<Label> skinName_;
    Ref<BuyButton> buyButton_;
    Ref<SteadyElement> mountButton_;
    Ref<SkinAbilities> abilities_;
};

}  // namespace brakkon
