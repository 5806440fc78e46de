// Draws the left part of its bar label, over the label "DEFAULT" if it has a background.
#pragma once

#include <string>

#include "engine/UIElement.h"

namespace brakkon {

class ProgressBar : public UIElement {
public:
    explicit ProgressBar(std::string spriteKey = "", std::string firstLabel = "DEFAULT",
                         bool isBackground = false, std::string bar = "BAR");

    void render(VexelView& view) override;

    // The filled fraction.
    double value = 0;
    std::string barLabel;

private:
    bool hasBackground_;
};

}  // namespace brakkon
