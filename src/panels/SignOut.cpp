/*
 * Both exits send a request to the messenger, dispose the sound manager and then wait; onStatus()
 * does the rest once the awaited event arrives.
 */
#include "panels/SignOut.h"

#include "data/OptionInfo.h"
#include "engine/SoundManager.h"
#include "messenger/KakaoInterface.h"
#include "net/CommunicationManager.h"
#include "ui/Navigator.h"
#include "web/Web.h"

namespace brakkon {

void SignOut::logOut() {
    // Listening starts before the request, so that an answer given at once is not missed.
    await(KakaoEvent::LOG_OUT);
    ki().logOut();
    SoundManager::getInstance().dispose();
}

void SignOut::withdraw() {
    await(KakaoEvent::UNREGISTER);
    ki().unregister();
    SoundManager::getInstance().dispose();
    web().Log().WITHDRAWAL();
}

void SignOut::await(std::string_view level) {
    awaitedLevel_ = level;
    ki().status.connect(this, &SignOut::onStatus);
}

void SignOut::onStatus(const StatusEvent& event) {
    // Other events are ignored and the wait goes on, so the member is not removed before the
    // messenger has answered.
    if (event.level != awaitedLevel_) return;
    ki().status.disconnect(this);
    if (event.level == KakaoEvent::UNREGISTER) web().req_LEAVEMEMBER();
    CommunicationManager::getInstance().disconnect();

    OptionInfo& options = OptionInfo::getInstance();
    options.isAgreementRead = false;
    options.saveData();
    navigator().startGame();
}

}  // namespace brakkon
