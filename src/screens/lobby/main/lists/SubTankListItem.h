// The rows of the support tank list: a tank to choose, and the way to the tank shop.
#pragma once

#include <memory>

#include "screens/lobby/main/lists/PlayerRow.h"
#include "web/PlayerRecords.h"

namespace brakkon {

class SubTankListItem final : public PlayerRow {
public:
    explicit SubTankListItem(std::shared_ptr<const WebFriendData> record);

    void showChosen(bool isChosen);

    const std::shared_ptr<const WebFriendData> data;
    // The record's tank, except that the player's main tank stands for the default one.
    const WebTankLook tank;

    Signal<const SubTankListItem&> selected;
    // The button of a tank that is resting.
    Signal<> reuseTouched;

private:
    void addPicture();
    void addAbility(Point position, const char* icon, const char* header, int level);
    void addSelectButton();
    void addCooldown();

    Ref<UIElement> ueSelect;
};

class TankShopRow final : public ListRow {
public:
    TankShopRow();
};

}  // namespace brakkon
