// Keeps an object in the middle of the view, as far as the map's edges allow.
#pragma once

#include <optional>

#include "base/WeakRef.h"
#include "battle/map/MapView.h"

namespace brakkon {

class GameObject;
class VexelView;

class Camera {
public:
    explicit Camera(MapView& map) : map_(map) {}

    // Cuts to the object; a pan that is running goes on toward it.
    void setTarget(GameObject& go);
    // Pans to it from the present target, or from the map's centre.
    void setSmoothTarget(GameObject& go);
    // Places the scroll point. Without a target it stays where it is.
    void render(const VexelView& view);

private:
    // Where an object is, or was last seen.
    struct Anchor {
        Point position();

        WeakRef<GameObject> object;
        Point last;
    };

    void movePosition(const VexelView& view, Point centre);

    MapView& map_;
    std::optional<Anchor> target_;
    std::optional<Anchor> panStart_;
    double smoothCounter_ = 0;
};

}  // namespace brakkon
