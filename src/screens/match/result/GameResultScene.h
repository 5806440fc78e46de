// The scene after every online match. It loads while the scene before it stays on screen, and then passes the
// game server's messages on to the result screen.
#pragma once

#include "engine/IDisplayLayer.h"
#include "net/Listeners.h"

namespace brakkon {

class GameResultLayer;

class GameResultScene final : public IDisplayLayer, public ResultListener {
public:
    explicit GameResultScene(std::shared_ptr<ResultInfo> ri);
    ~GameResultScene() override;

    // Makes this the present scene once its files have loaded.
    void loadResource();
    void render() override;

    void setEnergy(int energy) override;
    void eventRank(int errorCode, int race, int score, int rankPercent) override;
    void buyItem(int goodsIndex, int type, int winContinuity, const std::string& code) override;
    void leaveUser() override;
    void leaveGame(int code) override;

protected:
    void onDispose() override;

private:
    void show();

    std::shared_ptr<ResultInfo> ri_;
    Ref<GameResultLayer> gameResultLayer;
};

}  // namespace brakkon
