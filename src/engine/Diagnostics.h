// What the engine knows and does not tell the player. Nobody listens in the game; tests do, to fail on
// missing art and to find their way around a screen.
#pragma once

#include <string_view>

#include "base/Geometry.h"
#include "base/Signal.h"
#include "base/Singleton.h"

namespace brakkon {

class Diagnostics : public Singleton<Diagnostics> {
public:
    // The kind ("sprite" or "sound"), the name, and the label if only that is missing.
    Signal<std::string_view, std::string_view, std::string_view> missing;

    // The opcode of a message from the game server, and what was wrong with it.
    Signal<int, std::string_view> packetDropped;

    // The sprite's key and label, or the text, and its place in the view.
    Signal<std::string_view, std::string_view, Rect> spriteDrawn;
    Signal<std::string_view, Rect> textDrawn;

private:
    friend Singleton;
    Diagnostics() = default;
};

}  // namespace brakkon
