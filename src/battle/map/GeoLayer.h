// The destructible ground, in tiles that are each a bitmap and a texture, so that a crater costs only the
// tiles that it touches. It decides no hit: it shows what the server reports, and carries the tanks.
#pragma once

#include <memory>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "battle/map/MapView.h"
#include "engine/TextureElement.h"
#include "platform/Bitmap.h"

namespace brakkon {

struct MapData;
class VexelView;

class GeoLayer : public Object {
public:
    static constexpr int TILE_SIZE = 128;
    // The top of the ground where there is none.
    static constexpr int kNoGround = 999999;

    // Writes the map's size into `map` when it knows it.
    GeoLayer(MapView& map, const MapData& md);

    // Reads the map's picture, and then sends `complete` or `failed`.
    void init();
    void setImage(const Bitmap& image);

    // Carves the ellipse with these semi-axes and paints its rim.
    void drawExplosion(int x, int y, int a, int b);

    // The first opaque pixel of the column, from the top of the tile row that holds y: it may lie above y.
    int getTopPoint(int x, int y) const;
    // The slope in whole degrees, positive where the ground rises to the right; 0 in the air.
    int GetPointAngleFromGeo(Point p, int cols = 3, int rows = 8) const;
    bool HitTestWithGeo(int px, int py) const { return getPixel32(px, py) != 0; }
    // 0 outside the terrain.
    std::uint32_t getPixel32(int x, int y) const;

    void render(VexelView& view) const;

    Signal<> complete;
    Signal<> failed;

protected:
    void onDispose() override;

private:
    struct Tile {
        Bitmap pixels;
        TextureElement texture;
    };

    // Null outside the grid and where there never was ground.
    Tile* tileAt(int column, int row) const;
    // Visits the tiles that an area of the map touches, its far edges included.
    template <class Visit>
    void forEachTile(Rect area, Visit visit) const;

    MapView& map_;
    const MapData& md_;
    int tileWidth_ = 0;
    int tileHeight_ = 0;
    // Row by row.
    std::vector<std::unique_ptr<Tile>> tiles_;
};

}  // namespace brakkon
