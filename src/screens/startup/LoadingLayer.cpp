/*
 * Runs the title screen as a chain of callbacks. The constructor builds the view and starts the
 * download; onDownloaded leads to the version check, and askForTouch then emits upToDate and waits
 * behind a cover for the touch. That touch starts the preload, whose end emits init. The banner
 * and the push registration run beside this chain and do not hold it up. The loading overlay is
 * built here but kept in sv, not in the layer.
 */
#include "screens/startup/LoadingLayer.h"

#include <array>

#include "base/Numbers.h"
#include "base/Text.h"
#include "data/MyInfo.h"
#include "engine/Label.h"
#include "engine/PopUp.h"
#include "engine/ProgressBar.h"
#include "engine/ResourceLoad.h"
#include "engine/SoundManager.h"
#include "engine/SpriteManager.h"
#include "engine/download/StorageDownloadManager.h"
#include "messenger/ZSP2HttpConnector.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/Stage.h"
#include "screens/startup/Preload.h"
#include "screens/startup/banner/ZVBanner2.h"
#include "web/WebInfo.h"

namespace brakkon {
namespace {

constexpr const char* kGameCode = "vandrel";
constexpr const char* kPushVersion = "1.0.0";
constexpr int kBannerTabPadding = 10;

constexpr Point kBar{0, 448};
constexpr Point kMessage{400, 350};
// From the middle of the view.
constexpr Point kOverlayTank{-75, -75};
constexpr Point kOverlayText{0, 54};

constexpr LabelStyle kOverlayStyle{.color = 0xFFFFFF, .align = Align::Center};
constexpr LabelStyle kDownloadStyle{.color = 0xFFFFFF, .size = 30, .align = Align::Center, .outline = {6}};
constexpr LabelStyle kPromptStyle{.color = 0xFFFFFF, .size = 34, .align = Align::Center, .outline = {6}};

// Pads or cuts the version to three parts, so the indexing below is in range. The array compares
// from the left and as numbers: 1.10.0 is higher than 1.9.5 because 10 > 9, where a comparison of
// text would say the opposite.
std::array<int, 3> versionNumbers(std::string_view version) {
    std::vector<std::string> parts = split(version, ".");
    parts.resize(3);
    return {parseInt32(parts[0]), parseInt32(parts[1]), parseInt32(parts[2])};
}

void leaveForStore() {
    platform().openUrl("market://details?id=" + platform().settings().storePackage);
    platform().exit();
}

}  // namespace

LoadingLayer::LoadingLayer() {
    isTopCheck = false;
    moveTo(HardwareInfo::start());
    createLoadingOverlay();
    add<UIElement>({}, "first_loading_bg")->hasOverLabel = false;
    loadingBar_ = add<ProgressBar>(kBar, "first_loading_bar", "DEFAULT", true);
    showBanner();
    lbtouch_ = add<Label>(kMessage, "게임에 필요한 데이타를 받고 있습니다.", kDownloadStyle);
    if (HardwareInfo::cpuState != HardwareInfo::CPU_X86) startPush();
    // Comes last because the download's handlers use the bar and the label made above.
    startDownload();
}

LoadingLayer::~LoadingLayer() = default;

bool LoadingLayer::versionCompire(std::string_view local, std::string_view server) {
    return versionNumbers(server) > versionNumbers(local);
}

void LoadingLayer::createLoadingOverlay() {
    const Point middle{sv._width / 2.0, sv._height / 2.0};
    sv.spLoading = make<SpriteElement>("loading_tank");
    sv.spLoading->moveTo(middle + kOverlayTank);
    sv.lbLoading = make<Label>("게임 데이타를 읽고 있습니다.", kOverlayStyle);
    sv.lbLoading->moveTo(middle + kOverlayText);
    sv.spDimm = make<UISpriteElement>("dimm");
}

void LoadingLayer::showBanner() {
    zvBanner_ = make<ZVBanner2>();
    platform().stage().addChild(zvBanner_);
    zvBanner_->setGameCode(kGameCode);
    zvBanner_->setBannerType(BannerType::ZVBANNER_VERTICAL_PART);
    zvBanner_->setBookmarkButtonType(BookmarkType::ZVBOOKMARK_BELOW_RIGHT);
    zvBanner_->setBookmarkButtonPadding(kBannerTabPadding);
    zvBanner_->loadBanner();
}

void LoadingLayer::startPush() {
    connector_ = make<ZSP2HttpConnector>();
    if (!connector_->isSupported()) return;
    // Connected before initialize(), so that the registration report cannot be missed.
    connector_->reported.connect(this, &LoadingLayer::onPushReport);
    connector_->initialize(platform().settings().pushSenderId, kGameCode, kPushVersion,
                           MyInfo::getInstance().user_id);
}

void LoadingLayer::onPushReport(const ZSP2HttpConnectorEvent& report) {
    if (report.type != ZSP2HttpConnectorEvent::PUSH_REGISTRATION) return;
    // Sets the flag and reads its old value in one step, so only the first registration sends the
    // updates below. The flag is in MyInfo, not in this layer, so a later title screen does not
    // send them again while it stays set.
    if (std::exchange(MyInfo::getInstance().isInitPush, true)) return;
    connector_->sendUpdatePushInfo(true);
    connector_->sendUpdateDeviceInfo();
    connector_->sendAllReadPushData();
}

void LoadingLayer::startDownload() {
    sdm_ = make<StorageDownloadManager>();
    // If checkConfig() holds, nothing is fetched and the chain goes straight on; otherwise load()
    // runs and the complete signal leads to the same onDownloaded.
    sdm_->initialised.connect(this, [this] { sdm_->checkConfig() ? onDownloaded() : sdm_->load(); });
    // The bar takes a fraction: 30 of 120 gives 0.25. A total of 0 gives 0 instead of a division
    // by zero.
    sdm_->progress.connect(
        this, [this](double loaded, double total) { loadingBar_->value = total > 0 ? loaded / total : 0; });
    sdm_->complete.connectOnce(this, &LoadingLayer::onDownloaded);
    sdm_->init();
}

void LoadingLayer::onDownloaded() {
    SoundManager::getInstance().play(kTitleMusic);
    loadingBar_->visble = false;
    // The member is used again for the touch prompt, so the download text has to go first.
    disposeAndReset(lbtouch_);
    checkVersion();
}

// The required version is tested before the recommended one, so a player below both gets no
// choice. With 1.2.0 installed, a required 1.3.0 leads to the store; a required 1.1.0 and a
// recommended 1.3.0 only ask. An equal version counts as up to date. While a box is open, upToDate
// has not been emitted and the sign-in has not begun.
void LoadingLayer::checkVersion() {
    if (versionCompire(HardwareInfo::VERSION, webInfo().coercionVer)) {
        PopUp::show(
            "게임 버전이 낮아 \nBrakkon을 진행할 수 없습니다.\n다운로드 페이지로 이동합니다.\n"
            "※업데이트 실행 시 반드시 \n[Play 스토어]로 연결해주세요.")
            ->result.connect(this, leaveForStore);
    } else if (versionCompire(HardwareInfo::VERSION, webInfo().recommandVer)) {
        PopUp::show(
            "새로운 게임 버전이 있습니다.\n업데이트를 진행하시겠습니까?\n※[Play 스토어]에서\n업데이트를 "
            "진행합니다.",
            PopUp::YES_NO)
            ->result.connect(this, [this](PopUp::Answer answer) {
                answer == PopUp::YES ? leaveForStore() : askForTouch();
            });
    } else {
        askForTouch();
    }
}

void LoadingLayer::askForTouch() {
    // Emitted before the touch, so the sign-in can run while the player still looks at the prompt.
    upToDate.emit();
    cover_ = make<View>(platform().stage().size());
    cover_->setTouchable(true);
    cover_->clicked.connect(this, &LoadingLayer::preload);
    platform().stage().addChild(cover_);
    lbtouch_ = add<Label>(kMessage, "화면을 터치해주세요.", kPromptStyle);
}

void LoadingLayer::render() {
    // The sign-in may raise the network box meanwhile, and a touch on that is not a touch to start.
    if (cover_) cover_->setTouchable(sv.getScenes().size() == 1);
    UILayer::render();
}

void LoadingLayer::preload() {
    disposeAndReset(lbtouch_);
    // Without the cover, a second touch cannot start the preload again.
    disposeAndReset(cover_);
    zvBanner_->removeFromParent();

    sv.isLoading = true;
    // The overlay's spDimm draws this sprite, so it is requested by itself, ahead of the long
    // batch.
    SpriteManager::getInstance().direct("/ui/common/dimm.spr");
    pushPreload();
    loadSpritesAndSounds({this, &LoadingLayer::onPreloaded});
}

void LoadingLayer::onPreloaded() {
    loadingBar_->visble = true;
    disposeAndReset(sdm_);
    // After a log-out it may still be playing.
    SoundManager::getInstance().stopMusic();
    SoundManager::getInstance().playMusic();
    init.emit();
}

// The banner and the cover were added to the stage and not to this layer, so they are disposed of
// here by hand.
void LoadingLayer::onDispose() {
    disposeAndReset(zvBanner_);
    disposeAndReset(connector_);
    disposeAndReset(sdm_);
    disposeAndReset(cover_);
    UILayer::onDispose();
}

}  // namespace brakkon
