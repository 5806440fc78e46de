// The friends to play with: one who is on the game server can be challenged, any other sent a message.
#pragma once

#include "screens/lobby/main/friends/FriendRoster.h"

namespace brakkon {

class PlayWithList final : public FriendRoster {
private:
    Ref<FriendRow> makeRow(const FriendRow::Record& record) override;
    void onDrawn() override { bringOwnRowIntoView(); }
};

class PlayWithListItem final : public FriendRow {
public:
    explicit PlayWithListItem(Record record);

    void update(Record record) override;

private:
    void drawButton();
    void challenge();
    void invite();

    Ref<Label> lbMultiplier;
    Ref<UIElement> button_;
};

}  // namespace brakkon
