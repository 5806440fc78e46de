#include "battle/map/BackgroundLayer.h"

#include <algorithm>
#include <cmath>

#include "data/MapList.h"
#include "engine/SpriteManager.h"
#include "engine/VexelView.h"

namespace brakkon {
namespace {

// The picture crosses the same share of its excess over the view as the map has of its own. Whole pixels
// keep it sharp.
double offsetFor(int scroll, int mapExcess, double pictureExcess) {
    if (mapExcess <= 0) return 0;
    return -std::trunc(std::clamp(static_cast<double>(scroll) / mapExcess, 0.0, 1.0) * pictureExcess);
}

}  // namespace

BackgroundLayer::BackgroundLayer(const MapView& map, const MapData& md)
    : SpriteElement(md.name), map_(map), size_{std::max(md.bw, 1), std::max(md.bh, 1)} {
    SpriteManager::getInstance().direct(md.back);
}

void BackgroundLayer::render(VexelView& view) {
    // Only a view that is larger than the picture stretches it.
    scaleX = scaleY = std::max({1.0, 1.0 * view._width / size_.width, 1.0 * view._height / size_.height});
    moveTo(
        {offsetFor(map_.scrollPointX, map_.mapWidth - view._width, size_.width * scaleX - view._width),
         offsetFor(map_.scrollPointY, map_.mapHeight - view._height, size_.height * scaleY - view._height)});
    SpriteElement::render(view);
}

}  // namespace brakkon
