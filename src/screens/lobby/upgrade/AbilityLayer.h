// One row of the versus page or the tank shop: raises a tank's attack or hit points by a level, for coins.
#pragma once

#include <memory>

#include "engine/Label.h"
#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class JsonValue;
struct WebTankData;

class AbilityLayer final : public UILayer_Bytolbar {
public:
    enum Kind { ATTACK, HP };

    // The row is null for a tank that the player does not own.
    AbilityLayer(std::shared_ptr<WebTankData> wtData, Kind kind);

    void update(std::shared_ptr<WebTankData> wtData);

    const Kind type;
    // With the panel's kind. The tank's row holds the new level by now.
    Signal<int> COMPLETE_UPGRADE;

private:
    int thisLevel() const;
    int nextCost() const;
    void upgrade();
    void onUpgraded(const WebTankData& tank, const JsonValue& answer);

    std::shared_ptr<WebTankData> tank_;
    Ref<Label> level_;
    Ref<UIElement> button_;
    Ref<SpriteElement> coin_;
    Ref<Label> price_;
    Ref<SpriteElement> maxMark_;
};

}  // namespace brakkon
