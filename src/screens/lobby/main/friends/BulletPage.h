// The stamp board of the gift event: a stamp for each milestone of gifts to idle friends.
#pragma once

#include <array>
#include <vector>

#include "engine/Label.h"
#include "panels/Dialog.h"

namespace brakkon {

class BulletPage final : public Dialog {
public:
    static constexpr std::array kMilestones{5, 10, 30, 50};

    BulletPage();

    // From the options.
    void updateEvent();

private:
    void onDispose() override;

    Ref<Label> sendedBulletCountLable;
    std::vector<Ref<SpriteElement>> checkIconVector;
};

}  // namespace brakkon
