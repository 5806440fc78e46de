// The one place that knows every screen's class.
#pragma once

#include "base/Callback.h"
#include "engine/IDisplayLayer.h"
#include "ui/Navigator.h"

namespace brakkon {

class AppNavigator final : public Navigator {
public:
    explicit AppNavigator(Callback<> restart) : restart_(std::move(restart)) {}

    void openMainPage() override;
    void openVersusPage() override;
    void openInventoryPage() override;
    void openTankPage() override;
    void openChargePage(ChargeTab tab) override;
    void openFirstSetup() override;

    void openTutorial() override;
    void openMatch(MatchSetup setup) override;
    void openResult(std::shared_ptr<ResultInfo> result) override;
    void openWaitingRoom(bool isSendStart) override;

    void startGame() override;

    // Disposes the scene that is waiting to be shown, if there is one.
    void dropLoadingScene();

private:
    // Makes the scene the present one at once.
    void show(Ref<IDisplayLayer> scene);
    // Keeps a scene that makes itself the present one when it is ready.
    void keep(Ref<IDisplayLayer> scene);

    Callback<> restart_;
    Ref<IDisplayLayer> loading_;
};

}  // namespace brakkon
