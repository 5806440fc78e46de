// The picture behind the terrain. It scrolls more slowly than the map, and ignores the zoom.
#pragma once

#include "battle/map/MapView.h"
#include "engine/SpriteElement.h"

namespace brakkon {

struct MapData;

class BackgroundLayer : public SpriteElement {
public:
    // Asks for the picture's file, and draws nothing until that has arrived.
    BackgroundLayer(const MapView& map, const MapData& md);

    void render(VexelView& view) override;

private:
    const MapView& map_;
    Size size_;
};

}  // namespace brakkon
