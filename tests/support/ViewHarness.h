// A harness with a bare view that is already drawing, for testing a layer or a scene without the application.
#pragma once

#include "engine/VexelView.h"
#include "support/Harness.h"

namespace brakkon::test {

class ViewHarness : public Harness {
public:
    explicit ViewHarness(PlatformConfig config = {});
    ~ViewHarness();

    // Loads the sprites and sounds that have been pushed.
    void loadPushed();

    const Ref<VexelView> view = make<VexelView>();
};

}  // namespace brakkon::test
