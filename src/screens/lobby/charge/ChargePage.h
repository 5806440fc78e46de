// The shop for one of the three currencies: gems for money, and coins or energy for gems.
#pragma once

#include <string>
#include <vector>

#include "screens/lobby/common/LobbyPage.h"
#include "ui/Navigator.h"
#include "web/ShopRecords.h"

namespace brakkon {

class ChargePage final : public LobbyPage {
public:
    explicit ChargePage(ChargeTab tab = ChargeTab::Cash);

    void render() override;

private:
    void load();
    void build();
    void setChargeData();
    Ref<UIElement> addColumn(int amount, int price, Callback<> onBuy);
    void enableGemButtons(bool isEnabled);
    bool passesGuard();
    void buyGems(const WebChargeData& product);
    void buyGoods(const WebGoodData& goods);
    void onBought(const WebGoodData& goods, const JsonValue& answer);
    void onProfile();
    void close();

    ChargeTab type;
    int columns_ = 0;
    // Runs for a while after each tap on a price, and keeps a double tap from buying twice.
    Handle tmDimm;
    // They look and are off while a payment is open, whichever page it began on.
    std::vector<Ref<UIElement>> gemButtons_;
    bool areGemButtonsEnabled_ = true;
};

}  // namespace brakkon
