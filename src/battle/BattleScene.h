// What a match and the lesson share as scenes, and all that a tank, missile or gauge knows of its scene.
#pragma once

#include <memory>
#include <vector>

#include "battle/map/Camera.h"
#include "battle/map/MapView.h"
#include "engine/IDisplayLayer.h"
#include "engine/ZoGlobals.h"

namespace brakkon {

class BackgroundLayer;
class BattleHud;
class BattleLayer;
class GeoLayer;
struct MapData;
class TankInfo;

class BattleScene : public IDisplayLayer, public MapView {
public:
    ~BattleScene() override;

    // Whether a server decides the shots. Without one, a missile explodes where it meets the ground.
    virtual bool isMatch() const = 0;

    // Sets the wind and its display.
    void setWind(int iWind);
    // Fills the display's item slots from that tank's special weapons, and switches them off.
    void setItemList(int turn);
    // The zoom eases toward these.
    void zoomIn(double z) { zoomScale = z; }
    void zoomOut() { zoomIn(1); }

    // Moves the view and draws the layers.
    void render() override;

    // By tank order index.
    std::vector<std::shared_ptr<TankInfo>> tanks;
    Ref<GeoLayer> geoLayer;
    // startGame() makes these two.
    Ref<BattleLayer> gameLayer;
    Ref<BattleHud> gameUILayer;
    Camera camera{*this};

    // Ten times the figure that is shown.
    int wind = 0;
    // Frames of shaking still to come.
    int earthquakeCount = 0;

protected:
    BattleScene();

    // Loads the tanks' files, whatever else has been pushed, and the map. Then one of the next two runs.
    void load(const MapData& map);
    virtual void startGame() = 0;
    virtual void onTerrainUnreadable() = 0;

    // Takes the place of the present scene.
    void show();

    // A frame's zoom and scroll point: by default the zoom eases, the camera follows and the view shakes.
    virtual void moveView();
    void shake();

    void onDispose() override;

    VexelView& sv = *ZoGlobals::sv;
    const MapData* md = nullptr;
    double zoomScale = 1;

private:
    void startGameHandler();

    Ref<BackgroundLayer> backgrundLayer_;
    int completeCount_ = 0;
    int earthquake_ = 5;
};

}  // namespace brakkon
