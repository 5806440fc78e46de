// The friends ranking. Each row carries the button for a gift of energy.
#pragma once

#include "screens/lobby/main/friends/EnergyGifts.h"
#include "screens/lobby/main/friends/FriendRoster.h"

namespace brakkon {

class FriendsList final : public FriendRoster {
public:
    // One EnergyGifts serves the whole list; makeRow hands it to each new row.
    explicit FriendsList(Ref<EnergyGifts> gifts) : gifts_(std::move(gifts)) {}

    void update() override;

private:
    Ref<FriendRow> makeRow(const FriendRow::Record& record) override;

    Ref<EnergyGifts> gifts_;
};

class FriendsListItem final : public FriendRow {
public:
    FriendsListItem(Record record, Ref<EnergyGifts> gifts);

    void update(Record record) override;

private:
    void drawPoints();
    void showGiftButton(GiftState state);
    void onGiftChanged(int wid, GiftState state);

    Ref<EnergyGifts> gifts_;
    Ref<SpriteElement> iconLeagueSP;
    Ref<Label> lbMultiplier;
    Ref<SpriteElement> maintenanceIcon;
    Ref<Label> maintenanceText;
    // Replaced, not relabelled, whenever a state is shown; null until the first one.
    Ref<SteadyElement> giftButton_;
    // Belongs to the button on show: a touch passes it on, and drawPoints hides the coin by it.
    // Starting as Send lets the coin show before there is a button.
    GiftState giftState_ = GiftState::Send;
};

}  // namespace brakkon
