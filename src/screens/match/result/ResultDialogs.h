// The result screen's own popups: each is a picture, and a dialog that puts its buttons on it.
#pragma once

#include "engine/DisplayGroup.h"
#include "panels/Dialog.h"
#include "panels/StreakGoods.h"

namespace brakkon {

class NewScoreLayer final : public DisplayGroup {
public:
    explicit NewScoreLayer(int score);
};

class WinDefanceLayer final : public DisplayGroup {
public:
    explicit WinDefanceLayer(int continueType);
};

Ref<Dialog> makeNewScoreDialog(int score);
// Its main button buys the defence.
Ref<Dialog> makeDefenceDialog(const StreakGoods& defence);
Ref<Dialog> makeRaceRankDialog(int rankPercentage);

}  // namespace brakkon
