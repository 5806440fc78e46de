/*
 * Adds a child, then takes each later scene that does not descend from this layer out of the view
 * and puts it back, in the same order, so that those scenes end above the child.
 */
#include "screens/lobby/common/PinnedLayer.h"

#include <vector>

namespace brakkon {

void PinnedLayer::addChild(const Ref<DisplayBase>& child) {
    std::vector<Ref<IDisplayLayer>> above;
    bool isPast = false;
    for (const auto& scene : sv.getScenes().items()) {
        if (isPast && !holds(*scene)) above.push_back(scene);
        isPast = isPast || scene == this;
    }

    UILayer_Bytolbar::addChild(child);
    for (const auto& scene : above) {
        sv.removePopUP(scene.get());
        sv.addPopUP(scene);
    }
}

// Climbs the parents; a chain that ends without meeting this layer gives false.
bool PinnedLayer::holds(const DisplayBase& layer) const {
    const auto* parent = dynamic_cast<const DisplayBase*>(layer.parentLayer.get());
    return parent && (parent == this || holds(*parent));
}

}  // namespace brakkon
