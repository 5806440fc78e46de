/*
 * Runs one weapon slot through the turns. useItem() gives the tank a count, buttonEnable() takes
 * one off at each counted turn start, and the button comes on again at 0 if the energy covers the
 * cost. Both change the state through setOn(), which keeps the look in step with `enable`.
 */
#include "battle/hud/ItemButton.h"

namespace brakkon {
namespace {

constexpr Point kItem{12, 12};
constexpr Point kCost{38, 81};
constexpr Point kEffect{-10, -10};
constexpr double kDimmed = 0.4;
// Turn starts of the same tank until it is on again.
constexpr int kReuseCount = 2;

}  // namespace

ItemButton::ItemButton()
    : Button("ItemBTN"),
      item_(makePart("item", "lock", kItem)),
      energy_(makePart("icon_6", "", kCost)),
      effect_(makePart("effect_ItemUse", "", kEffect)) {
    effect_->frameEvent("End").connect(this, [this] { effect_->setLabel(""); });
}

Ref<SpriteElement> ItemButton::makePart(const char* sprite, const char* firstLabel, Point at) {
    auto part = make<SpriteElement>(sprite, firstLabel);
    part->parentLayer = this;
    part->moveTo(at);
    return part;
}

void ItemButton::setItemName(const std::string& name) {
    item_->setLabel(name);
    if (isLocked()) enable = false;
}

void ItemButton::setEnergy(int num) {
    cost_ = num;
    energy_->setLabel(std::to_string(num));
}

void ItemButton::buttonEnable(int fullEnergy, int tankOrderIndex, bool isCount) {
    visble = true;
    if (isLocked()) return;
    int& count = reuseCounts_[tankOrderIndex];
    // After a use the count is 2: the next turn start makes it 1 and the button stays off, the one
    // after makes it 0. It falls even when the energy is too low.
    if (count > 0 && isCount) --count;

    if (cost_ > fullEnergy) {
        setOn(false);
    } else if (count == 0) {
        // With enough energy but a count left, neither branch runs and the button keeps its state.
        setOn(true);
    }
}

void ItemButton::itemUse() {
    setOn(false);
}

bool ItemButton::useItem(int tankOrderIndex) {
    if (isLocked() || !enable) return false;
    reuseCounts_[tankOrderIndex] = kReuseCount;
    setOn(false);
    effect_->setLabel("Effect");
    return true;
}

void ItemButton::setOn(bool isOn) {
    enable = isOn;
    item_->alpha = energy_->alpha = isOn ? 1 : kDimmed;
    // setLabel() reads `enable`, so that must be set first; when off, this shows "OFF".
    setLabel("DEFAULT");
}

void ItemButton::setLabel(const std::string& newLabel) {
    Button::setLabel(enable ? newLabel : "OFF");
}

void ItemButton::render(VexelView& view) {
    if (!visble) return;
    if (isLocked()) return item_->render(view);
    Button::render(view);
    for (const auto& part : {item_, energy_, effect_}) part->render(view);
}

}  // namespace brakkon
