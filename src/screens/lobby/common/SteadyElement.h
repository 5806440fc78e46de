// A touchable picture whose label shows a state, such as a tab or an item, and so must outlast a touch.
#pragma once

#include <string>

#include "engine/UIElement.h"

namespace brakkon {

class SteadyElement final : public UIElement {
public:
    using UIElement::UIElement;

    void show(const std::string& newLabel) { UIElement::setLabel(newLabel); }

private:
    // What a press and a release ask for.
    void setLabel(const std::string&) override {}
};

}  // namespace brakkon
