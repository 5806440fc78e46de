// A shop's large button, 217 by 85: a caption over a price in gems or coins.
#pragma once

#include "engine/Label.h"
#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class BuyButton final : public UILayer_Bytolbar {
public:
    enum class Currency { Gems, Coins };

    // Hidden until it is given a price.
    BuyButton(std::string_view caption, Callback<> onTouchEnd);

    void show(Currency currency, std::string_view price);
    void hide();

private:
    Ref<UIElement> button_;
    Ref<SpriteElement> currency_;
    Ref<Label> price_;
};

}  // namespace brakkon
