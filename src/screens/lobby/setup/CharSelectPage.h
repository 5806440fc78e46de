// The first step of the set-up: the choice of a pilot, and with it of a race.
#pragma once

#include <vector>

#include "screens/lobby/setup/SetupPage.h"

namespace brakkon {

class CharSelectPage final : public SetupPage {
public:
    CharSelectPage();

private:
    void build() override;
    void addAvatarButtons();
    void choose(int avatar);

    Ref<SpriteElement> seBg;
    Ref<SpriteElement> seCharacter;
    Ref<SetupCard> card_;
    std::vector<Ref<UIElement>> buttons_;
};

}  // namespace brakkon
