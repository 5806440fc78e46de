// The scene in which a player waits for an opponent. A joining room stays hidden, with the page that opened
// it on screen, until the server has seated the player; the room of a rematch is shown at once.
#pragma once

#include "engine/IDisplayLayer.h"
#include "net/Listeners.h"

namespace brakkon {

class WaitingRoomLayer;

class WaitingRoomScene final : public IDisplayLayer, public RoomListener {
public:
    explicit WaitingRoomScene(bool isSendStart = true);
    ~WaitingRoomScene() override;

    void render() override;

    void roomInfo(const std::vector<std::shared_ptr<UserInfo>>& users) override;
    void setMap(int mapID) override;
    void joinRefused() override;
    void addUser(const std::shared_ptr<UserInfo>& user) override;
    void leaveGameUser(int wid) override;
    void machingCount(int counter) override;
    void gameStart(int mapID, const std::vector<std::shared_ptr<TankInfo>>& tanks) override;

protected:
    void onDispose() override;

private:
    void join();
    void show();
    void onDisconnected();

    // Absent until a joining room has sent its request.
    Ref<WaitingRoomLayer> waitingRoomLayer;
};

}  // namespace brakkon
