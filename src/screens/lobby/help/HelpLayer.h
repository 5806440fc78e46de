// The help viewer. A page is a sprite file, so it can run nothing; all its labels are shown together, which
// lets a small animation play over a still picture. Only the page on screen and the one that is coming are in
// memory.
#pragma once

#include <string>

#include "engine/DisplayGroup.h"
#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class HelpLayer final : public UILayer_Bytolbar {
public:
    HelpLayer();

    void render() override;

private:
    void onTouched(const TouchEvent& touch);
    void load(const std::string& name);
    void showOnceLoaded();
    void onDispose() override;

    // The page that was asked for last, on which touches act, and the one that stays until that has loaded.
    std::string szmenu;
    std::string shown_;

    Ref<SpriteElement> background_;
    Ref<DisplayGroup> picture_;
    // Shown from the first lesson page on.
    Ref<SpriteElement> close_;
};

}  // namespace brakkon
