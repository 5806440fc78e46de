// While it is held it shows the ten emoticons; the finger slides to one and lets go.
#pragma once

#include "engine/Button.h"

namespace brakkon {

class EmoticonButton : public Button {
public:
    EmoticonButton();

    void render(VexelView& view) override;

    // From 1 to 10.
    Signal<int> chosen;

private:
    // 0 outside the grid.
    int emoticonAt(Point point) const;
    void onRelease(const TouchEvent& event);

    const Ref<SpriteElement> preview_ = make<SpriteElement>("popup_emotion");
    int selected_ = 0;
};

}  // namespace brakkon
