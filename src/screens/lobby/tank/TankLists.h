// The foot of the tank shop: a tab for each race, and a slot for each tank of the chosen one.
#pragma once

#include <vector>

#include "screens/lobby/tank/TankListItem.h"

namespace brakkon {

class TankLists final : public UILayer_Bytolbar {
public:
    // Opens on the main tank's race.
    TankLists();

    void update();

    Signal<TankInfoData&> Touch_TankItem;

private:
    void addTab(std::size_t race);
    void addSlot(TankInfoData& tank);
    void showRace(std::size_t race);
    void clearSelection();

    std::size_t race_ = 0;
    std::vector<Ref<UIElement>> tabs_;
    std::vector<Ref<TankListItem>> slots_;
};

}  // namespace brakkon
