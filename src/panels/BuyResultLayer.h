// Tells the player how the purchase of a win streak has ended.
#pragma once

#include "engine/DisplayGroup.h"
#include "panels/Dialog.h"

namespace brakkon {

struct StreakOutcome;

class BuyResultLayer final : public DisplayGroup {
public:
    explicit BuyResultLayer(const StreakOutcome& outcome);
};

class BuyResultDialog final : public Dialog {
public:
    explicit BuyResultDialog(const StreakOutcome& outcome);
};

}  // namespace brakkon
