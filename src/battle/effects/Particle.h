// An effect on the map that plays its label once and then disposes itself.
#pragma once

#include "base/WeakRef.h"
#include "battle/GameObject.h"

namespace brakkon {

class Particle : public GameObject {
public:
    Particle(std::string_view sprite, std::string onlyLabel, Point at)
        : GameObject(sprite, std::move(onlyLabel)) {
        position = at;
        awaitFrameEvent("End", this, [this] {
            dispose();
            complete.emit();
        });
    }

    void render(VexelView& view) override {
        if (followed) position = followed->position;
        GameObject::render(view);
    }

    // What it moves with, if anything.
    WeakRef<GameObject> followed;
    Signal<> complete;
};

}  // namespace brakkon
