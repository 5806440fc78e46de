// One online match. It loads while the waiting room is still shown, takes over, and stays until the result
// screen or the main page replaces it.
#pragma once

#include "battle/BattleScene.h"
#include "net/Listeners.h"
#include "ui/Navigator.h"

namespace brakkon {

class DisplayGroup;
class GameLayer;
class GameUILayer;

class GameScene final : public BattleScene, public MatchListener {
public:
    explicit GameScene(MatchSetup setup);
    ~GameScene() override;

    // If the map cannot be had, it leaves the room and disposes itself.
    void loadGameResource();

    bool isMatch() const override { return true; }
    GameLayer& layer() const;
    GameUILayer& hud() const;

    // Into and out of the view of the whole map.
    void showFullScreen();
    void restoreScreen();
    // The result screen loads, and takes over from this scene once it has.
    void gameEnd(std::shared_ptr<ResultInfo> ri);

    void setWind(int iWind) override { BattleScene::setWind(iWind); }
    void setSuddenCounter(int counter) override;
    GameLayerListener& gameLayerListener() override;
    HudListener& hudListener() override;

    void render() override;

    // The local player, then the opponent.
    const std::vector<std::shared_ptr<UserInfo>> users;
    // The match is over, and the result screen is on its way.
    bool isResult = false;

private:
    void startGame() override;
    void onTerrainUnreadable() override;
    void moveView() override;
    void onDispose() override;
    void fitMapWidth();

    int mapID_;
    const Ref<DisplayGroup> resultOverlay_;
    // What to return to, while the whole map is shown.
    std::optional<std::pair<int, int>> savedScroll_;
};

}  // namespace brakkon
