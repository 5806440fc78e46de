// A full-screen page of the lobby. From its construction it is the current page and lies under the loading
// overlay; it loads its sprites, fetches what it needs, builds itself and then calls finishLoading().
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "screens/lobby/common/TopPage.h"

namespace brakkon {

class LobbyPage : public UILayer_Bytolbar {
public:
    // The top bar of the page that a row or a popup is on; null when there is none.
    static TopPage* topPageOf(UILayer_Bytolbar& layer);

    // A reward for inviting friends has been announced: fetches what it may have changed.
    virtual void onInvitationReward();

    // Null until the page has added it.
    Ref<TopPage> topPage;

protected:
    // A request of the opening, and whether the store still lacks what it brings.
    struct Fetch {
        std::string_view reqId;
        void (*send)();
        bool isNeeded = true;
    };

    LobbyPage();

    // When every file is there already, `onLoaded` runs before this returns.
    void loadSprites(std::initializer_list<const char*> files, Callback<> onLoaded);
    // Sends each request after the answer to the one before, whatever that was. It too may end at once.
    void fetchInTurn(std::vector<Fetch> steps, Callback<> onFetched);
    // Fetches the upgrade prices, the goods (once in a run), the owned tanks and the inventory. An error
    // answer leaves its list as it was.
    void fetchTanksAndPrices(Callback<> onFetched);
    void addTopBar();
    // Lowers the overlay and starts taking touches.
    void finishLoading();
};

}  // namespace brakkon
