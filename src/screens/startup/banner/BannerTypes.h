// The kinds of banner, of tab and of exit button: their pictures, and their places in the banner
// picture's own pixels.
#pragma once

#include <string>

#include "base/Geometry.h"
#include "base/XmlNode.h"

namespace brakkon {

struct BannerType {
    // A part banner has tabs, a full one an exit button.
    enum Kind {
        ZVBANNER_VERTICAL_PART,
        ZVBANNER_HORIZONTAL_PART,
        ZVBANNER_VERTICAL_FULL,
        ZVBANNER_HORIZONTAL_FULL
    };

    static std::string getBannerURL(Kind type, const XmlNode& banner);
    // The packaged picture.
    static std::string getBannerURLatError(Kind type);
};

struct BookmarkType {
    enum Kind {
        DEFAULT = -1,
        ZVBOOKMARK_ABOVE_LEFT,
        ZVBOOKMARK_ABOVE_RIGHT,
        ZVBOOKMARK_BELOW_LEFT,
        ZVBOOKMARK_BELOW_RIGHT,
        ZVBOOKMARK_LEFT_TOP,
        ZVBOOKMARK_LEFT_BOTTOM,
        ZVBOOKMARK_RIGHT_TOP,
        ZVBOOKMARK_RIGHT_BOTTOM
    };

    struct Pictures {
        std::string show;
        std::string hide;
    };

    static Point getBookmarkButtonPosition(Kind type, Size tab, Size banner, int padding);
    static Point getBannerHidePosition(Kind type, Size banner);
    static Pictures getBookmarkImageURL(Kind type);
};

struct ExitType {
    enum Kind { DEFAULT = -1, ZVEXIT_LEFT_TOP, ZVEXIT_LEFT_BOTTOM, ZVEXIT_RIGHT_TOP, ZVEXIT_RIGHT_BOTTOM };

    static constexpr int PADDING = 20;

    static Point getBookmarkButtonPosition(Kind type, Size exit, Size banner);
    static std::string getExitImageURL();
};

}  // namespace brakkon
