// What the three pages of a new player's set-up share: the chosen race's scenery, the band along the bottom
// and the buttons that lead from one step to the next.
#pragma once

#include <initializer_list>

#include "engine/DisplayGroup.h"
#include "engine/Label.h"
#include "screens/lobby/common/LobbyPage.h"

namespace brakkon {

class SetupPage : public LobbyPage {
protected:
    // Builds the page once the files are there, which may be at once: call it last.
    void load(std::initializer_list<const char*> ownFiles);
    virtual void build() = 0;

    // 0 earth, 1 pluto, 2 guardians.
    static std::size_t race();

    Ref<SpriteElement> addScenery();
    // The band, and the title of step 1, 2 or 3.
    void addFrame(int step);
    Ref<UIElement> addNextButton(Callback<> onTouchEnd);
    Ref<UIElement> addBackButton(Callback<> onTouchEnd);
};

// The panel that presents a pilot or a tank under the chosen race's emblem.
class SetupCard final : public DisplayGroup {
public:
    static constexpr Point kPosition{376, 78};

    explicit SetupCard(int textSize);

    void show(std::size_t race, std::string_view title, std::string_view description);

private:
    Ref<SpriteElement> seIconRace;
    Ref<SpriteElement> seTxtRace;
    Ref<Label> title_;
    Ref<Label> description_;
};

}  // namespace brakkon
