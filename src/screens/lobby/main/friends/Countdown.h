// The dial on which both sides of a challenge count down.
#pragma once

#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class Countdown {
public:
    static constexpr int kStart = 15;

    // Adds itself to the layer, around that point.
    Countdown(UILayer_Bytolbar& layer, Point centre);

    void show(int count) const { number_->setLabel("NUM" + std::to_string(count)); }
    void hide() const { dial_->visble = number_->visble = false; }

private:
    Ref<SpriteElement> dial_;
    Ref<SpriteElement> number_;
};

}  // namespace brakkon
