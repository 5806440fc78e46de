// A layer that fills itself when answers arrive. What it adds stays at its own depth, under the popups that
// have been opened meanwhile, where any other layer's new child would be shown on top of them.
#pragma once

#include "ui/UILayer_Bytolbar.h"

namespace brakkon {

class PinnedLayer : public UILayer_Bytolbar {
public:
    void addChild(const Ref<DisplayBase>& child) override;

private:
    bool holds(const DisplayBase& layer) const;
};

}  // namespace brakkon
