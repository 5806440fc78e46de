// The second step of the set-up: the choice between the pilot's two starting tanks.
#pragma once

#include "screens/lobby/setup/SetupPage.h"

namespace brakkon {

class TankSelectPage final : public SetupPage {
public:
    TankSelectPage();

private:
    void build() override;
    void addSlot(int slot);
    void choose(int slot);

    Ref<SpriteElement> picture_;
    Ref<SetupCard> card_;
    Ref<SpriteElement> weapon_;
    Ref<Label> weaponDescription_;
    Ref<SpriteElement> selection_;
};

}  // namespace brakkon
