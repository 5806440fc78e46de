#include "engine/ProgressBar.h"

#include "engine/VexelView.h"

namespace brakkon {

ProgressBar::ProgressBar(std::string spriteKey, std::string firstLabel, bool isBackground, std::string bar)
    : UIElement(std::move(spriteKey), std::move(firstLabel)),
      barLabel(std::move(bar)),
      hasBackground_(isBackground) {}

void ProgressBar::render(VexelView& view) {
    if (hasBackground_) {
        label = "DEFAULT";
        UIElement::render(view);
    }
    label = barLabel;
    renderMask(view, value, Direction::LEFT_TO_RIGHT);
    view.setUVBuffer();
}

}  // namespace brakkon
