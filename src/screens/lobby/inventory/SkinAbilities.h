// The inventory's ability area: what the selected skin adds to a tank, and the button that has it drawn anew.
#pragma once

#include <array>

#include "engine/Label.h"
#include "screens/lobby/inventory/Skins.h"
#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class SkinAbilities final : public UILayer_Bytolbar {
public:
    static constexpr int kEnchantGoods = 39;

    explicit SkinAbilities(Callback<> onEnchant);

    void update(const WebInvenData& row);

private:
    class AbilityLayer final : public UILayer_Bytolbar {
    public:
        AbilityLayer();
        void update(int type, int value);

    private:
        Ref<SpriteElement> icon_;
        Ref<Label> name_;
        Ref<Label> value_;
    };

    Ref<Label> hint_;
    std::array<Ref<AbilityLayer>, 2> panels_;
    Ref<SpriteElement> separator_;
    // The button with its caption and price.
    Ref<UILayer_Bytolbar> offer_;
    Ref<UIElement> button_;
};

}  // namespace brakkon
