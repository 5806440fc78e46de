// The base of everything that stands or flies on the battle map.
#pragma once

#include "engine/SpriteElement.h"
#include "engine/SpriteManager.h"
#include "platform/Loop.h"
#include "platform/Platform.h"

namespace brakkon {

// A position as the server gives it.
constexpr Point mapPoint(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

// Puts a sprite on the screen at a point of the present scene's map, at that scene's zoom.
void placeOnMap(SpriteElement& sprite, const VexelView& view, Point onMap);

class GameObject : public SpriteElement {
public:
    // Takes a sprite's path as well as its key.
    explicit GameObject(std::string_view sprite = "", std::string firstLabel = "DEFAULT");

    // Converts `position` and the own scale to the screen.
    void move(const VexelView& view);
    void render(VexelView& view) override;

    // Runs the listener once, at that frame event of the present label. If the sprite cannot send it, the
    // listener runs as the next event instead: missing art must never hold up a turn.
    template <class T, class F>
    Handle awaitFrameEvent(const std::string& event, T* owner, F listener) {
        if (SpriteManager::getInstance().canSendEvent(type, label, event)) {
            return frameEvent(event).connectOnce(owner, std::move(listener));
        }
        return platform().loop().post({owner, std::move(listener)});
    }

    // In map pixels.
    Point position;
    // Before the zoom.
    double _scale = 1;
    // Whether render() calls move().
    bool isMove = true;
};

}  // namespace brakkon
