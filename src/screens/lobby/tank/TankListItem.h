// One tank's slot in the tank shop.
#pragma once

#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

struct TankInfoData;

// Whether it is one of the six that the shop makes a show of.
bool isSpecialTank(int id);

class TankListItem final : public UILayer_Bytolbar {
public:
    TankListItem(TankInfoData& data, int equipTankId);

    void update(TankInfoData& data, int equipTankId);
    void onActivation() { selection_->visble = true; }
    void offActivation() { selection_->visble = false; }

    Signal<TankInfoData&> Touch_TankItem;

private:
    void onTouched();

    TankInfoData* tank_ = nullptr;
    Ref<UIElement> frame_;
    Ref<SpriteElement> thumbnail_;
    Ref<SpriteElement> selection_;
    Ref<SpriteElement> mainMark_;
    Ref<SpriteElement> subscript_;
    Ref<SpriteElement> newText_;
    Ref<SpriteElement> comingSoon_;
};

}  // namespace brakkon
