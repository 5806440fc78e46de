#include "engine/DisplayGroup.h"

namespace brakkon {

void DisplayGroup::remove(IDisplayObject* part) {
    if (parts_.remove(part)) part->dispose();
}

void DisplayGroup::removeAll() {
    for (const auto part : parts_) part->dispose();
    parts_.clear();
}

void DisplayGroup::render(VexelView& view) {
    if (!visble) return;
    for (const auto part : parts_) part->render(view);
}

void DisplayGroup::onDispose() {
    removeAll();
    IDisplayObject::onDispose();
}

}  // namespace brakkon
