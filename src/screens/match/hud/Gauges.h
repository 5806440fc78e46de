// The two gauges at the top of the display: the stars that the player still has, and the time until fever.
#pragma once

#include <array>

#include "engine/DisplayGroup.h"
#include "engine/ProgressBar.h"

namespace brakkon {

class StarLayer : public DisplayGroup {
public:
    StarLayer();

    // From 179 down to 0, 60 to a star. Only the star that the point lies in changes.
    void setValue(int point);

private:
    std::array<Ref<ProgressBar>, 3> stars_;
};

// Fills by itself between the server's counts. Once full, it gives way to a text for the rest of the match.
class FeverBar : public ProgressBar {
public:
    FeverBar() : ProgressBar("fevertime", "DEFAULT", true) {}

    void setSecondsLeft(int seconds);
    void render(VexelView& view) override;

private:
    Ref<SpriteElement> text_;
};

}  // namespace brakkon
