// The month's offer, over the main page: two packs of gems, of which a player may buy one.
#pragma once

#include <vector>

#include "ui/UILayer_Bytolbar.h"
#include "web/RecordList.h"
#include "web/ShopRecords.h"

namespace brakkon {

class EventPage_Monthly final : public UILayer_Bytolbar {
public:
    // Stays empty until the service has named the products, and goes if there are none.
    EventPage_Monthly();

    Signal<> CLOSEPAGE;

protected:
    void onDispose() override;

private:
    void onOffer(const JsonValue& answer);
    void build();
    void choose(std::size_t index);
    void buy(std::size_t index);
    void enableButtons(bool isEnabled);

    RecordList<WebChargeData> eventItems;
    std::vector<Ref<UIElement>> buyButtons_;
};

}  // namespace brakkon
