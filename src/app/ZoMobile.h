// The application. It owns the start-up order, from an empty window to the title screen, and answers the
// BACK key and the trips to the background.
#pragma once

#include "app/AppNavigator.h"
#include "app/ZoView.h"

namespace brakkon {

class JsonValue;
class StartupNotices;
enum class Key;
struct StatusEvent;

class ZoMobile : public Object {
public:
    ZoMobile();
    ~ZoMobile() override;

    // The terms, the login, the notices and the title screen. It runs again after a log-out.
    void startGame();

protected:
    // Ends the game as a whole, so it is not for use inside an event.
    void onDispose() override;

private:
    void loadPopupSprites();
    void readCatalogues();
    void startKakaoTalk();
    void onStatus(const StatusEvent& event);
    void onLogin(const std::string& answer);
    void onFriends(const StatusEvent& event);
    void requestNotices();
    void onNotices(const JsonValue& answer);

    void onKeyDown(Key key);

    Ref<ZoView> view_;
    AppNavigator navigator_{{this, &ZoMobile::startGame}};
    Ref<StartupNotices> notices_;
    std::size_t cataloguesLeft_ = 0;
};

}  // namespace brakkon
