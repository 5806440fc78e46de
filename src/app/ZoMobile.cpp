/*
 * Runs the start-up as a chain of events, in which each step connects the handler of the next and
 * then sets off the work that will call it. The view's first `init` leads to the popup sprites,
 * these to the catalogues, and these to startGame. From there it goes through the terms, the
 * messenger's splash and login, the friends, two web requests and the notices to the title screen.
 * The view's `init` signal serves twice, first for the view itself and then for the terms.
 */
#include "app/ZoMobile.h"

#include "app/MessengerAnswer.h"
#include "data/Catalogue.h"
#include "data/MyInfo.h"
#include "data/OptionInfo.h"
#include "engine/Debug.h"
#include "engine/SoundManager.h"
#include "engine/SpriteManager.h"
#include "messenger/KakaoExtensionInterface.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "screens/startup/StartupNotices.h"
#include "web/Web.h"

namespace brakkon {
namespace {

void setSound(bool isBgm, bool isEffect) {
    SoundManager::getInstance().setIsBgm(isBgm);
    SoundManager::getInstance().setIsEffect(isEffect);
}

}  // namespace

ZoMobile::ZoMobile() {
    Stage& stage = platform().stage();
    stage.keyDown.connect(this, &ZoMobile::onKeyDown);
    HardwareInfo::setVersion();
    OptionInfo::getInstance().init();

    Debug::start(stage);
    HardwareInfo::setCPUInfo();
    stage.networkChange.connect(this, HardwareInfo::setNetworkInfo);
    stage.deactivate.connect(this, [] { setSound(false, false); });
    // The options are read at each return, so sound that the player has switched off stays off.
    stage.activate.connect(
        this, [] { setSound(OptionInfo::getInstance().isBgm, OptionInfo::getInstance().isEffect); });

    // This has to follow setCPUInfo, which settles the state tested here, and to precede the
    // connection below, which is made to whichever interface is then in place.
    if (HardwareInfo::cpuState != HardwareInfo::CPU_X86) setKi(make<KakaoExtensionInterface>());
    ki().status.connect(this, &ZoMobile::onStatus);

    view_ = make<ZoView>();
    view_->init.connectOnce(this, &ZoMobile::loadPopupSprites);
}

ZoMobile::~ZoMobile() = default;

// They come first, so that whatever goes wrong later can be told.
void ZoMobile::loadPopupSprites() {
    HardwareInfo::setNetworkInfo();
    SpriteManager& sprites = SpriteManager::getInstance();
    Debug::traceDriverInfo(platform().stage());
    for (const std::string name : {"btn_gray_s", "btn_close", "popup_bg", "popup_img"}) {
        sprites.push("assets/sprite/" + name + ".spr", Source::Package);
    }
    sprites.complete.connectOnce(this, &ZoMobile::readCatalogues);
    sprites.load();
}

void ZoMobile::readCatalogues() {
    const std::vector<Catalogue*> catalogues = allCatalogues();
    // The full count is set before the first read, so that a catalogue that completes within
    // read() cannot bring it to 0 too early.
    cataloguesLeft_ = catalogues.size();
    for (Catalogue* catalogue : catalogues) {
        catalogue->complete.connectOnce(this, [this] {
            if (--cataloguesLeft_ == 0) startGame();
        });
        catalogue->read();
    }
}

void ZoMobile::startGame() {
    view_->start();
    // Connected before startAgreement, which sends `init` during the call if the terms were
    // accepted earlier.
    view_->init.connectOnce(this, &ZoMobile::startKakaoTalk);
    view_->startAgreement();
}

void ZoMobile::startKakaoTalk() {
    ki().splash();
}

void ZoMobile::onStatus(const StatusEvent& event) {
    // The login answer travels in the event's code. This handler stays connected, so a later login
    // takes the same path.
    if (event.level == KakaoEvent::INIT_COMPLETE) onLogin(event.code);
    if (event.level == KakaoEvent::CLOSE_COMPLETE && event.code == "yes") platform().exit();
}

void ZoMobile::onLogin(const std::string& answer) {
    view_->startNotice();
    // The answer is either this word or the player's profile as JSON.
    if (answer == "exit") return platform().exit();
    const JsonValue profile = parseMessengerAnswer(answer);
    if (!profile.isObject()) return platform().fail("the messenger's login answer cannot be read");

    MyInfo::getInstance().copyProfile(profile);
    MyInfo::getInstance().subTankInfo.tankID = kDefaultSupportTankId;
    webInfo().kaTalkUserData = profile;
    ki().status.connect(this, &ZoMobile::onFriends);
    ki().getFriends();
}

void ZoMobile::onFriends(const StatusEvent& event) {
    if (event.level != KakaoEvent::GET_FRIENDS) return;
    // Disconnected after the first list, so that a later one does not ask for the notices again
    // and a new login can connect afresh.
    ki().status.disconnect(this, &ZoMobile::onFriends);
    // What is no object reads as no friends.
    webInfo().kaTalkFriendData = parseMessengerAnswer(event.code);
    web().addHandlerOnce(Web::GETURL, this, &ZoMobile::requestNotices);
    web().req_GETURL();
}

void ZoMobile::requestNotices() {
    web().addHandlerOnce(Web::NOTICE, this, &ZoMobile::onNotices);
    web().req_NOTICE();
}

void ZoMobile::onNotices(const JsonValue& answer) {
    notices_ = make<StartupNotices>();
    // Connected before show, so that a close that comes during that call is heard too.
    notices_->allClosed.connect(view_.get(), &ZoView::startGame);
    notices_->show(answer);
}

void ZoMobile::onKeyDown(Key key) {
    // The key itself ends nothing; the game exits when onStatus receives CLOSE_COMPLETE with
    // "yes".
    if (key == Key::Back) ki().alertDialog();
}

void ZoMobile::onDispose() {
    // The notices and the waiting scene go before the view.
    disposeAndReset(notices_);
    navigator_.dropLoadingScene();
    view_->dispose();
    // Whatever the singletons still hold may reach for the view or the navigator as it goes.
    destroySingletons();
    Object::onDispose();
}

}  // namespace brakkon
