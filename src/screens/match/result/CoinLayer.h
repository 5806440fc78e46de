// The coins of a match, flying into a row. It draws one sprite at every coin's place.
#pragma once

#include <vector>

#include "engine/DisplayGroup.h"
#include "engine/SpriteElement.h"

namespace brakkon {

class CoinLayer final : public DisplayGroup {
public:
    static constexpr const char* kSound = "/sound/etc/GetCoin.mus";

    // The flight starts at once.
    explicit CoinLayer(int total);

    void render(VexelView& view) override;

private:
    Ref<SpriteElement> coin_;
    // Never resized, since the tweens point into it.
    std::vector<ExPoint> points_;
};

}  // namespace brakkon
