// A tank's card, 170 by 176: its picture under a title, with its level, race and name.
#pragma once

#include "engine/Label.h"
#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

struct TankInfoData;

class TankBox final : public UILayer_Bytolbar {
public:
    // The main tank in its skin, which leads to the tank shop; the support tank; the tank chosen in the shop.
    enum class Kind { Main, Sub, TankPage };

    explicit TankBox(Kind kind);

    // Without a tank it shows the profile's. The main card ignores all three, only the support tank wears
    // `deco1Idx` and shows its record's `tankLevel`, and only the shop's card asks whether it is owned.
    void update(const TankInfoData* ptankInfo = nullptr, int deco1Idx = 0, bool isMytank = false);

    // The support tank's card was touched.
    Signal<> subTouched;

private:
    void addMainExtras();
    void updateTankIMG(const TankInfoData& tank, int skin);
    void onTouched();

    Kind szType;
    Ref<Label> title_;
    Ref<Label> level_;
    Ref<SpriteElement> race_;
    Ref<Label> tankName_;
    Ref<SpriteElement> picture_;
    Ref<SpriteElement> effect_;
};

}  // namespace brakkon
