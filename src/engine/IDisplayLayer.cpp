#include "engine/IDisplayLayer.h"

#include "engine/VexelView.h"

namespace brakkon {

void IDisplayLayer::onDispose() {
    if (VexelView* view = ZoGlobals::sv.get()) {
        while (view->hasScene(this)) view->removePopUP(this);
    }
    DisplayBase::onDispose();
}

}  // namespace brakkon
