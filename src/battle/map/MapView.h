// The part of the map that the view shows. Everything on the battlefield lives in map pixels and is
// converted through it each frame.
#pragma once

#include "base/Geometry.h"

namespace brakkon {

struct MapView {
    Point toScreen(Point onMap) const {
        return {(onMap.x - scrollPointX) * scale, (onMap.y - scrollPointY) * scale};
    }

    int mapWidth = 0;
    int mapHeight = 0;
    // Design pixels per map pixel.
    double scale = 1;
    // The map point at the view's top left corner.
    int scrollPointX = 0;
    int scrollPointY = 0;
};

}  // namespace brakkon
