// The popup in which the player picks coin buffs for the next match and starts the matchmaking. The versus
// page and the result screen both open it. The server takes the coins; the page only keeps within them.
#pragma once

#include <vector>

#include "engine/DisplayGroup.h"
#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class BuffPage final : public UILayer_Bytolbar {
public:
    BuffPage();

    // Sent by the close button, after the page has disposed itself.
    Signal<> closed;
    // The start button found no connection. The choice is stored and the page stays.
    Signal<> offline;

private:
    struct Place;

    struct Toggle {
        bool isChosen() const { return mark->visble; }

        int goodsIndex;
        int price;
        // The price is the goods list's, not the fallback.
        bool isListed;
        Ref<UIElement> button;
        Ref<DisplayGroup> priceTag;
        // The frame, and the caption that offers to drop the buff.
        Ref<DisplayGroup> mark;
    };

    // The prices that are held against the coins: none, the goods list's, or all that are shown.
    enum class Budget { None, ListedPrices, AllPrices };

    void addToggle(const Ref<DisplayGroup>& frame, const Place& place);
    void restoreChoice();
    void refresh(Budget budget);
    int priceSum() const;
    void close();
    void start();

    std::vector<Toggle> toggles_;
    int myCoin_;
};

}  // namespace brakkon
