// The right half of the main page. It shows one list at a time: a ranking under its tab, or the friends to
// play with or the support tanks on a panel that covers the tabs.
#pragma once

#include <vector>

#include "engine/Label.h"
#include "net/LobbyRecords.h"
#include "screens/lobby/common/PinnedLayer.h"
#include "screens/lobby/common/SteadyElement.h"

namespace brakkon {

class EnergyGifts;
class ItemSlot;
class ScrollList;
class TankBox;

class ListArea final : public PinnedLayer {
public:
    // The tabs do nothing while one of those slots is open.
    explicit ListArea(WeakRef<ItemSlot> slots);
    ~ListArea() override;

    void showLeague(const std::vector<LeagueUserInfo>& rows);
    void showPlayWith();
    // The choice is shown on that card.
    void showSubTanks(WeakRef<TankBox> card);

    // After the friends' positions, and after the player's league, have changed.
    void updateFriends();
    void drawTabs();

private:
    enum class Tab { League, Friends };

    struct TabView {
        void draw(bool isSelected) const;

        Ref<SteadyElement> element;
        Ref<Label> caption;
    };

    TabView addTab(Tab tab, Point position, const char* caption);
    void chooseTab(Tab tab);
    void show(Tab tab, const Ref<ScrollList>& shown);
    void openPanel(const char* title);
    void removePanel();
    void closePanel();

    void onDispose() override;

    WeakRef<ItemSlot> slots_;
    Ref<EnergyGifts> gifts_;
    TabView leagueTab_;
    TabView friendsTab_;
    Ref<SpriteElement> leagueIcon_;
    std::vector<Ref<IDisplayObject>> panel_;

    Tab tabIndex = Tab::League;
    Ref<ScrollList> someList;
    std::size_t leagueLength = 0;
};

}  // namespace brakkon
