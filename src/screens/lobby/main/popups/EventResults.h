// The two popups that tell the player how last week went: in the league, and in the race event.
#pragma once

#include "panels/Dialog.h"

namespace brakkon {

class EventResultPage : public Dialog {
public:
    // Whichever way it closes.
    Signal<> CLOSEPAGE;

protected:
    EventResultPage(const Ref<SpriteElement>& frame, const Layout& layout);

private:
    void onDispose() override;
};

class LastLeaguePage final : public EventResultPage {
public:
    // The league type, the best score and the reward.
    LastLeaguePage(int ltyrp, int score, int coin);
};

class EntireEventPage final : public EventResultPage {
public:
    explicit EntireEventPage(int percent);
};

}  // namespace brakkon
