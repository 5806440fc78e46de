// The application's view: the engine's, with the start-up's changes of scene.
#pragma once

#include "engine/VexelView.h"

namespace brakkon {

class ZoView : public VexelView {
public:
    // Sends `init` once the terms are accepted: during the call, if they have been before.
    void startAgreement();
    void startNotice();
    // The title screen, and from there the first set-up or the main page.
    void startGame();

private:
    void show(const Ref<IDisplayLayer>& scene);
    void onSignedIn(bool isNewUser);
};

}  // namespace brakkon
