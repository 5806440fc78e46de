/*
 * Fetches the banner list, picks one banner at random and loads its pictures one after another.
 * Nothing is seen until the last of them is ready, when appear() attaches the slider and reports
 * the showing. A part banner gets two tabs and hides itself after a while; a full one gets an exit
 * button. The game code and the kinds must be set before the step that reads them.
 */
#include "screens/startup/banner/ZVBanner2.h"

#include "base/Text.h"
#include "engine/VexelView.h"
#include "platform/Loop.h"
#include "platform/Random.h"
#include "platform/Stage.h"

namespace brakkon {
namespace {

constexpr Millis kShownFor = 5s;
constexpr double kSlideSeconds = 0.5;

}  // namespace

// Call it before the tabs are loaded: load() skips a picture that already has a size, so these
// bitmaps replace the standard ones.
void ZVBanner2::setBookmarkButtonImage(Bitmap show, Bitmap hide) {
    showTab_->setBitmap(std::move(show));
    hideTab_->setBitmap(std::move(hide));
}

void ZVBanner2::loadBanner() {
    platform().http().send({.url = urls_.BANNER_XML_URL + '?' + encodeForm({{"gameCode", gameCode_}})},
                           {this, &ZVBanner2::onList});
}

// Runs next at once for a picture that already has its bitmap, otherwise after a successful load.
// A failed load ends the chain, and the banner does not appear.
void ZVBanner2::load(Picture& picture, const std::string& source, void (ZVBanner2::*next)()) {
    if (picture.size() != Size{}) return (this->*next)();
    picture.loaded.connectOnce(this, [this, next](bool isLoaded) {
        if (isLoaded) (this->*next)();
    });
    picture.load(source);
}

void ZVBanner2::onList(const HttpResponse& response) {
    // Without an answer the packaged picture is shown, and the link and tracking code keep their
    // defaults from URLInfo. An answer with no banners shows nothing.
    if (!response.ok)
        return load(*picture_, BannerType::getBannerURLatError(bannerType_), &ZVBanner2::onPicture);

    const std::vector<XmlNode> banners = XmlNode::parse(asText(response.body)).children("banner");
    if (banners.empty()) return;
    const XmlNode& banner = banners[platform().random().index(banners.size())];
    urls_.userRDCode = trim(banner.child("rdCode").content());
    urls_.userBannerClickURL = trim(banner.child("linkUrl").content());
    const std::string address = BannerType::getBannerURL(bannerType_, banner);
    if (isWebAddress(address)) load(*picture_, address, &ZVBanner2::onPicture);
}

void ZVBanner2::onPicture() {
    const Point corner = HardwareInfo::start() * (1 / ZoGlobals::sv->scale);
    const Size stage = platform().stage().size();
    setPosition(corner);
    // Fits the picture to the width between the margins: a stage 800 wide with a corner at 40
    // leaves 720, so a picture 360 wide is scaled by 2.
    setScale((stage.width - 2 * corner.x) / picture_->size().width);
    // On a taller or wider screen the hidden banner would still show in the band above the design area.
    setClip(Rect{corner.x, corner.y, stage.width - 2 * corner.x, stage.height - 2 * corner.y});
    slider_->addChild(picture_);
    picture_->clicked.connect(this, &ZVBanner2::openLink);

    if (bannerType_ == BannerType::ZVBANNER_VERTICAL_PART ||
        bannerType_ == BannerType::ZVBANNER_HORIZONTAL_PART) {
        load(*showTab_, BookmarkType::getBookmarkImageURL(bookmarkButtonType_).show, &ZVBanner2::loadHideTab);
    } else {
        load(*exitButton_, ExitType::getExitImageURL(), &ZVBanner2::placeExitButton);
    }
}

void ZVBanner2::loadHideTab() {
    load(*hideTab_, BookmarkType::getBookmarkImageURL(bookmarkButtonType_).hide, &ZVBanner2::placeTabs);
}

void ZVBanner2::placeTabs() {
    const Point place = BookmarkType::getBookmarkButtonPosition(bookmarkButtonType_, showTab_->size(),
                                                                picture_->size(), bookmarkButtonPadding_);
    // Both tabs share one place, worked out from the show tab's size, and toggle() makes only one
    // of them visible.
    for (const Ref<Picture>& tab : {showTab_, hideTab_}) {
        tab->setPosition(place);
        tab->clicked.connect(this, &ZVBanner2::toggle);
        slider_->addChild(tab);
    }
    showTab_->setVisible(false);
    autoHide_ = platform().loop().after(kShownFor, {this, &ZVBanner2::toggle});
    appear();
}

void ZVBanner2::placeExitButton() {
    exitButton_->setPosition(
        ExitType::getBookmarkButtonPosition(exitButtonType_, exitButton_->size(), picture_->size()));
    exitButton_->clicked.connectOnce(this, &ZVBanner2::removeFromParent);
    slider_->addChild(exitButton_);
    appear();
}

void ZVBanner2::appear() {
    addChild(slider_);
    trackShowing();
}

void ZVBanner2::toggle() {
    // A tap within the first five seconds cancels the timer, which would otherwise flip the banner
    // back.
    autoHide_.cancel();
    isShowBanner_ = !isShowBanner_;
    // Coming back into view counts as another showing; hiding does not.
    if (isShowBanner_) trackShowing();
    showTab_->setVisible(!isShowBanner_);
    hideTab_->setVisible(isShowBanner_);
    const Point hidden = BookmarkType::getBannerHidePosition(bookmarkButtonType_, picture_->size());
    // The tabs are children of the slider and travel with the picture.
    slider_->slideTo(isShowBanner_ ? Point{} : hidden, kSlideSeconds, Ease::QuartOut);
}

void ZVBanner2::openLink() const {
    URLSender::navigateToLink(urls_.userBannerClickURL);
    URLSender::sendRD(urls_.BANNER_CLICK_RDCODE_URL, {{"media", gameCode_}});
}

void ZVBanner2::trackShowing() const {
    URLSender::sendRD(urls_.BANNER_SHOW_RDCODE_URL,
                      {{"qrs_rdcode", urls_.userRDCode}, {"qrs_media", gameCode_}});
}

}  // namespace brakkon
