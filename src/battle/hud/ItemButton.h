// One of the four special-weapon buttons: its weapon, its cost, and for each tank how long it must rest.
#pragma once

#include <map>

#include "engine/Button.h"

namespace brakkon {

class ItemButton : public Button {
public:
    ItemButton();

    // "lock" is an empty slot, which stays off.
    void setItemName(const std::string& name);
    void setEnergy(int num);
    void buttonVisble() { visble = true; }

    // At the start of a tank's turn: on if the energy suffices and the tank has not just used it. `isCount`
    // lets the turn count toward that.
    void buttonEnable(int fullEnergy, int tankOrderIndex, bool isCount = true);
    // Dims it and switches it off.
    void itemUse();
    // Says whether the button was on. If so it plays its effect, and stays off in that tank's next turn.
    bool useItem(int tankOrderIndex);

    // Keeps "OFF" while it is off.
    void setLabel(const std::string& newLabel) override;
    void render(VexelView& view) override;

private:
    bool isLocked() const { return item_->label == "lock"; }
    void setOn(bool isOn);
    Ref<SpriteElement> makePart(const char* sprite, const char* firstLabel, Point at);

    const Ref<SpriteElement> item_;
    const Ref<SpriteElement> energy_;
    const Ref<SpriteElement> effect_;
    int cost_ = 0;
    // By tank order index.
    std::map<int, int> reuseCounts_;
};

}  // namespace brakkon
