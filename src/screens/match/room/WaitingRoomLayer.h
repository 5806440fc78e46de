// The waiting room's screen: the two players with their tanks, the map, the countdown and a tip.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/ProgressBar.h"
#include "engine/UILayer.h"
#include "screens/match/UserPlate.h"
#include "screens/match/room/WaitingRoomSlot.h"

namespace brakkon {

class WaitingRoomLayer final : public UILayer {
public:
    WaitingRoomLayer();

    void roomInfo(const std::vector<std::shared_ptr<UserInfo>>& members);
    void addUser(const std::shared_ptr<UserInfo>& user);
    void leaveGameUser(int wid);
    void setMap(int mapID);
    void machingCount(int num);

    // The local player, then the opponent; null until known.
    std::vector<std::shared_ptr<UserInfo>> users{2};

private:
    struct Side {
        Ref<UserPlate> plate;
        Ref<WaitingRoomSlot> mainCard;
        Ref<WaitingRoomSlot> supportCard;
    };

    void addTip();
    void seat(const std::shared_ptr<UserInfo>& user);
    void leave();

    std::array<Side, 2> sides_;
    Ref<DisplayGroup> map_;
    Ref<ProgressBar> bar_;
    Ref<SpriteElement> number_;
    Ref<Label> searching_;
    Ref<UIElement> exit_;
};

}  // namespace brakkon
