// The background of the buff choice: the buffs' pictures, beside the two tanks that they would strengthen.
#pragma once

#include "engine/DisplayGroup.h"

namespace brakkon {

struct TankInfoData;

class BuffLayer final : public DisplayGroup {
public:
    BuffLayer();

    // Shows the profile's tanks as they are now.
    void update();

private:
    void addTank(Point panel, const TankInfoData& tank, int level, int skin);

    Ref<DisplayGroup> tanks_;
};

}  // namespace brakkon
