// After a fine shot, the shooter's commander slides in and says a line. The tank's turn ends with it.
#pragma once

#include "battle/tank/Tank.h"
#include "engine/DisplayGroup.h"
#include "engine/Label.h"

namespace brakkon {

class AvataCutIn : public DisplayGroup {
public:
    AvataCutIn();

    void show(Tank& shooter, int avatar);
    void render(VexelView& view) override;

private:
    void end();

    const Ref<SpriteElement> avataBG_;
    const Ref<SpriteElement> avataUI_;
    const Ref<Label> avataLabel_;
    double avatarX_ = 0;
    WeakRef<Tank> shooter_;
    Handle timer_;
};

}  // namespace brakkon
