// The whole application, kept on one kind of screen. Starting it takes a second, so inputs share a run for as
// long as they leave it there.
#pragma once

#include "Target.h"
#include "application/Journey.h"
#include "engine/VexelView.h"
#include "net/CommunicationManager.h"
#include "platform/Loop.h"

namespace brakkon::test {

class LiveGame : public Target, protected Journey {
protected:
    // Starts anew in the lobby if `isInPlace` is false or the run is spent, and says whether it did.
    bool restartUnless(bool isInPlace) {
        // What inputs pile up (popups, queued notices) would otherwise make every later one slower.
        constexpr int kInputsToARun = 500;
        if (isInPlace && ++inputs_ < kInputsToARun && !platform().loop().exitCode() &&
            CommunicationManager::getInstance().isConnected()) {
            return false;
        }
        inputs_ = 0;
        // Not quit(), since missing art and dropped packets are what hostile input should come to.
        game.reset();
        server().faults().clear();
        server().journal().clear();
        wid = startInLobby();
        server().accounts().change(wid, [](sandbox::Account& account) { account.energy = 5; });
        return true;
    }

    template <class Scene>
    bool isShown() const {
        return game && ZoGlobals::sv->presentSceneAs<Scene>();
    }

    int wid = 0;

private:
    void TestBody() override {}

    int inputs_ = 0;
};

}  // namespace brakkon::test
