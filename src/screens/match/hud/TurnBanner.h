// The banner that sweeps across the view at the start of the match and of each turn.
#pragma once

#include <functional>

#include "engine/SpriteElement.h"

namespace brakkon {

class TurnBanner : public SpriteElement {
public:
    static constexpr const char* kOwnTurnSound = "/sound/etc/EF_Turn01.mus";

    TurnBanner() : SpriteElement("turn_title", "") {}

    // Each takes the place of a sweep that is still running.
    void announceStart();
    void announceTurn(bool isMine, std::function<void()> onGone);

    void render(VexelView& view) override;

private:
    void sweep(const char* title, double startAlpha, std::function<void()> onGone);
    void leave();

    double centreX_ = 0;
    std::function<void()> onGone_;
    Handle motion_;
};

}  // namespace brakkon
