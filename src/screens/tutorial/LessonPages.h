// The steps of the four lessons, and what the coach says at each.
#pragma once

#include <string_view>

#include "screens/tutorial/LessonOverlay.h"

namespace brakkon {

// In the order in which the next button walks them. At a "Demo" step a demonstration shot flies, and at a
// "Trial" step the player fires.
enum class LessonStep {
    ShotTitle = 1,
    ShotRadar,
    ShotPull,
    ShotDemo,
    ShotTrial,
    ShotMissed,
    ShotPassed,

    WindTitle,
    WindEffect,
    WindDisplay,
    WindNow,
    WindPull,
    WindDemo,
    WindTrial,
    WindMissed,
    WindPassed,

    ItemTitle,
    ItemSlots,
    ItemChoice,
    ItemLoaded,
    ItemDemo,
    ItemShown,
    ItemTrial,
    ItemJudged,

    SupportTitle,
    SupportMarks,
    SupportDemo,
    SupportShown,
    SupportTrial,
    SupportPassed,
    SupportMissed = 32,
    Friends,
    End,
};

struct LessonPage {
    LessonStep step;
    LessonOverlay::Panel panel;
    std::string_view title;
    std::string_view message;
};

// Null for a step at which the text stays as it is.
const LessonPage* pageOf(LessonStep step);
// The board that answers the player's shot, with the step that it leads to. Null unless the step is a trial.
const LessonPage* verdictOf(LessonStep step, bool isHit);

}  // namespace brakkon
