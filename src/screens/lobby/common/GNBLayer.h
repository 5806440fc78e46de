// The menu that slides down over the top bar. Its entries open their popups on the page that holds the bar.
#pragma once

#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class GNBLayer final : public UILayer_Bytolbar {
public:
    // Starts out of sight.
    GNBLayer();

    void slideIn();
    void slideOut();
    void drawNewIcon();

    void render() override;
    UIElement* elementAt(Point point) const override;

    Signal<> closeTouched;

private:
    void addEntries();
    void slideTo(double top);
    // A screen that is taller than the design area has room for the closed menu, but must not show it.
    bool isAway() const;

    Ref<SpriteElement> mailBadge_;
    Ref<SpriteElement> eventBadge_;
};

}  // namespace brakkon
