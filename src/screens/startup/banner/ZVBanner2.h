// One of the publisher's promotion banners, across the top of the design area. It slides out of the way
// after a few seconds, opens its link when tapped, and reports every showing and every tap. Whatever fails
// to load leaves it empty.
#pragma once

#include <string>

#include "platform/views/Picture.h"
#include "screens/startup/banner/BannerTypes.h"
#include "screens/startup/banner/URLInfo.h"

namespace brakkon {

class ZVBanner2 : public View {
public:
    void setGameCode(std::string code) { gameCode_ = std::move(code); }
    void setBannerType(BannerType::Kind type) { bannerType_ = type; }
    void setBookmarkButtonType(BookmarkType::Kind type) { bookmarkButtonType_ = type; }
    void setExitButtonType(ExitType::Kind type) { exitButtonType_ = type; }
    void setBookmarkButtonPadding(int padding) { bookmarkButtonPadding_ = padding; }
    // In place of the packaged pictures.
    void setBookmarkButtonImage(Bitmap show, Bitmap hide);
    void setExitButtonImage(Bitmap exit) { exitButton_->setBitmap(std::move(exit)); }

    void loadBanner();

private:
    // Goes on at once when the picture has been given.
    void load(Picture& picture, const std::string& source, void (ZVBanner2::*next)());

    void onList(const HttpResponse& response);
    void onPicture();
    void loadHideTab();
    void placeTabs();
    void placeExitButton();
    void appear();

    void toggle();
    void openLink() const;
    void trackShowing() const;

    URLInfo urls_;
    std::string gameCode_;
    BannerType::Kind bannerType_ = BannerType::ZVBANNER_VERTICAL_PART;
    BookmarkType::Kind bookmarkButtonType_ = BookmarkType::DEFAULT;
    ExitType::Kind exitButtonType_ = ExitType::DEFAULT;
    int bookmarkButtonPadding_ = 0;

    // Holds the others, side by side so that a tap on a tab is none on the picture. It is what slides.
    Ref<View> slider_ = make<View>();
    Ref<Picture> picture_ = make<Picture>();
    Ref<Picture> showTab_ = make<Picture>();
    Ref<Picture> hideTab_ = make<Picture>();
    Ref<Picture> exitButton_ = make<Picture>();
    bool isShowBanner_ = true;
    Handle autoHide_;
};

}  // namespace brakkon
