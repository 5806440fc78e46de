// One tank's card in the waiting room. While `visble` is off it is an empty card with a spinner.
#pragma once

#include <string>

#include "engine/DisplayGroup.h"
#include "engine/SpriteElement.h"

namespace brakkon {

struct UserInfo;

class WaitingRoomSlot final : public DisplayGroup {
public:
    // "LEFT" or "RIGHT": the side of the screen that it is on. Its tank faces the other.
    explicit WaitingRoomSlot(const std::string& direction);

    // Shows the player's main or support tank. A model that the catalogue lacks leaves the card empty.
    void setUser(const UserInfo& user, bool isSub = false);

    void render(VexelView& view) override;

private:
    bool isLeft_;
    Ref<SpriteElement> background_;
    Ref<SpriteElement> spinner_;
    Ref<DisplayGroup> tank_;
};

}  // namespace brakkon
