// The course of the four lessons: the shot, the wind, a special weapon and the support tank. Each is
// explained, shown and then tried. Only the next button and the end of a shot move it on.
#pragma once

#include "screens/tutorial/Demonstration.h"
#include "screens/tutorial/LessonPages.h"

namespace brakkon {

class LessonScript {
public:
    // Shows the first lesson's title.
    LessonScript(TutorialScene& scene, LessonOverlay& overlay);

    void next();
    void judge(bool isHit);

    LessonStep tutorialStep() const { return step_; }
    // The player may touch nothing but the overlay's buttons.
    bool isTutorial() const { return isTutorial_; }

private:
    void enter(LessonStep step, const LessonPage* page);
    // What each lesson does on entering one of its steps, beyond showing the page.
    void teachShot();
    void teachWind();
    void teachItem();
    void teachSupport();

    void arm(int tankOrderIndex);
    void pullAndWait();
    void pullAndFire();

    TutorialScene& scene_;
    LessonOverlay& overlay_;
    Demonstration demonstration_{scene_, overlay_};
    LessonStep step_ = LessonStep::ShotTitle;
    bool isTutorial_ = true;
    bool isPracticeFlying_ = false;
};

}  // namespace brakkon
