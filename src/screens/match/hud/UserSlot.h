// A tank's place at the top of the display: its picture, its level and name, and its hit points.
#pragma once

#include "engine/DisplayGroup.h"

namespace brakkon {

class Label;
class ProgressBar;
class SpriteElement;
class TankInfo;

class UserSlot : public DisplayGroup {
public:
    // It places itself: the player's tanks on the left, the main tanks on top.
    explicit UserSlot(const TankInfo& ti);
    ~UserSlot() override;

    // Lit while it is the tank's turn.
    void setTurn(bool isOn);
    void setHpShare(double share);
    void dead();

private:
    std::string frameLabel_;
    Ref<SpriteElement> frame_;
    Ref<SpriteElement> thumbnail_;
    Ref<Label> name_;
    Ref<ProgressBar> pbBar_;
};

}  // namespace brakkon
