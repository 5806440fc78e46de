// The lesson's heads-up display: the battle's controls with the coach's overlay on top. The script decides
// when the player may touch the controls.
#pragma once

#include "battle/hud/BattleHud.h"
#include "screens/tutorial/LessonOverlay.h"
#include "screens/tutorial/LessonScript.h"

namespace brakkon {

class TutorialScene;

class TutorialGameUILayer final : public BattleHud {
    // The script needs it from its first step on.
    const Ref<LessonOverlay> overlay_ = make<LessonOverlay>();

public:
    explicit TutorialGameUILayer(TutorialScene& scene);

    // As if the player had touched it.
    void chooseFirstItem();

    void render() override;

    LessonScript script;

private:
    void onItemChosen(int itemIndex) override;
    void touchBeginHandler(const TouchEvent& event) override;
    void onDispose() override;
};

}  // namespace brakkon
