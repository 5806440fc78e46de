// The versus page's win-streak offer: buys the chosen start, and can be put away for the rest of the day.
#pragma once

#include "engine/Button.h"
#include "panels/ContinueOffer.h"

namespace brakkon {

struct StreakOutcome;

// The streak that the player holds: none after a lost match, whatever the server said last.
int currentStreak();

class ContinueEventPage final : public ContinueOffer {
public:
    explicit ContinueEventPage(bool hasCheckBox);

    // Sent after the popup has disposed itself, with whether the check box was ticked.
    Signal<bool> closed;

private:
    void buy(const StreakGoods& goods);
    void showResult(const StreakOutcome& outcome);
    void close();

    Ref<ToggleButton> btn_check;
};

}  // namespace brakkon
