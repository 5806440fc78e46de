// The title screen between the notices and the lobby. It is over when both its layer's preload and the
// sign-in chain are, in whichever order.
#pragma once

#include <optional>

#include "engine/IDisplayLayer.h"
#include "web/WebDataInitor.h"

namespace brakkon {

class LoadingLayer;

class LoadingScene : public IDisplayLayer {
public:
    LoadingScene();
    ~LoadingScene() override;

    void render() override;

    // Whether the player is new.
    Signal<bool> COMPLETE_INIT;

protected:
    void onDispose() override;

private:
    void loadResource();
    void createLayer();
    void signIn();
    void finishIfReady();

    Ref<LoadingLayer> loadingLayer_;
    Ref<WebDataInitor> webDataInitor_;
    std::optional<SignInResult> signedIn_;
    bool isPreloaded_ = false;
};

}  // namespace brakkon
