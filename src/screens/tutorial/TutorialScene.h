// A new player's first battle: three tanks under a view that stands still, with no server behind them. It
// loads while the ID card is still shown, and leads to the main page.
#pragma once

#include "battle/BattleScene.h"

namespace brakkon {

class BackgroundLayer;
class GeoLayer;
class TutorialGameUILayer;
class TutorialLayer;

// The lesson has a terrain, a background and a camera of its own, which work as a match's do.
using TutorialGeoLayer = GeoLayer;
using TutorialBackgroundLayer = BackgroundLayer;
using TutorialCamera = Camera;

class TutorialScene final : public BattleScene {
public:
    enum TankOrder { kOwnTank, kEnemyTank, kSupportTank };

    // If the player's tank or the map cannot be had, it opens the main page instead.
    void loadGameResource();

    bool isMatch() const override { return false; }
    TutorialLayer& layer() const;
    TutorialGameUILayer& hud() const;

    // Where the view shows the part of the map that an 800x480 view shows at that point.
    Point overMap(Point designed) const;

private:
    void addTanks(int ownModel);
    int designedScroll() const;

    void startGame() override;
    void onTerrainUnreadable() override;
    void moveView() override { shake(); }
    void onDispose() override;
};

}  // namespace brakkon
