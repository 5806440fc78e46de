// The terms screen, which a player must accept before anything is sent anywhere.
#pragma once

#include "base/Signal.h"
#include "engine/IDisplayLayer.h"

namespace brakkon {

class AgreementLayer;

class AgreementScene : public IDisplayLayer {
public:
    AgreementScene();
    ~AgreementScene() override;

    void render() override;

    // The terms were accepted.
    Signal<> init;

protected:
    void onDispose() override;

private:
    void onLoaded();
    void onAgreed();

    Ref<AgreementLayer> agreementLayer_;
};

}  // namespace brakkon
