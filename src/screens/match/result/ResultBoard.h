// The figures of a result, written into the fields of the screen's background, and the player's balances
// above.
#pragma once

#include "engine/DisplayGroup.h"
#include "engine/Label.h"
#include "engine/SpriteElement.h"
#include "panels/TopBar.h"
#include "screens/match/UserPlate.h"

namespace brakkon {

struct ResultInfo;

class ResultUserSlot final : public UserPlate {
public:
    explicit ResultUserSlot(Align side) : UserPlate(side, "아이디는최대여덟") {}
};

// A mark for each win toward the reward. It draws one sprite at every place.
class WinnerPoint final : public DisplayGroup {
public:
    static constexpr int kWinsForReward = 10;

    explicit WinnerPoint(int wins);
    void render(VexelView& view) override;

    int value;

private:
    Ref<SpriteElement> mark_;
};

class ResultBoard final : public DisplayGroup {
public:
    explicit ResultBoard(const ResultInfo& ri);

private:
    void addPlayers(const ResultInfo& ri);
    void addFigures(const ResultInfo& ri);
};

// The player's coins and gems, and an energy icon for each unit of energy that the match's notices have
// reported, up to five. It has no count and no time to the next refill, and its buttons are only pictures.
class ResultTopBar final : public DisplayGroup {
public:
    ResultTopBar();

    // Shows the profile's coins and gems as they are now.
    void update();
    // Adds icons, and never takes one away.
    void setEnergy(int energy);

private:
    Ref<TopBar> bar_;
};

}  // namespace brakkon
