/*
 * Maps the kinds of banner, tab and exit button to picture addresses and to positions. The tables
 * and the arithmetic depend on the order of the enumerators in the header. Tab and hiding
 * positions share edgeOf, so a banner slides away from the edge that carries its tab.
 */
#include "screens/startup/banner/BannerTypes.h"

#include "base/Text.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace brakkon {
namespace {

// Indexed by BannerType::Kind, so the rows must keep the order of that enum.
constexpr struct {
    const char* listed;
    const char* packaged;
} kBannerPictures[] = {{"verticalPartBannerUrl", "part_vertical_default"},
                       {"horizontalPartBannerUrl", "part_horizontal_default"},
                       {"verticalFullBannerUrl", "full_vertical_default"},
                       {"horizontalFullBannerUrl", "full_horizontal_default"}};

std::string drawable(const std::string& name) {
    return "assets/res/drawable/" + name + ".png";
}

// The tab kinds come in pairs, one pair to an edge: at the edge's start, and at its end.
enum class Edge { Above, Below, Left, Right };

// Halving the kind gives the edge: ZVBOOKMARK_BELOW_RIGHT is 3, and 3 / 2 = 1 is Below. DEFAULT
// needs its own case, because -1 / 2 is 0 and would give Above.
Edge edgeOf(BookmarkType::Kind type) {
    return type == BookmarkType::DEFAULT ? Edge::Below : static_cast<Edge>(type / 2);
}

Point at(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace

std::string BannerType::getBannerURL(Kind type, const XmlNode& banner) {
    return std::string(trim(banner.child(kBannerPictures[type].listed).content()));
}

std::string BannerType::getBannerURLatError(Kind type) {
    return drawable(kBannerPictures[type].packaged);
}

// The tab lies just outside the banner, and the padding runs along the edge. For
// ZVBOOKMARK_BELOW_RIGHT, a 100 x 40 tab, a 600 x 300 banner and padding 10, x is 600 - 100 - 10 =
// 490 and y is 300.
Point BookmarkType::getBookmarkButtonPosition(Kind type, Size tab, Size banner, int padding) {
    if (type == DEFAULT) return {};
    const bool isAtEnd = type % 2 == 1;
    const int x = isAtEnd ? banner.width - tab.width - padding : padding;
    const int y = isAtEnd ? banner.height - tab.height - padding : padding;
    switch (edgeOf(type)) {
        case Edge::Above:
            return at(x, -tab.height);
        case Edge::Below:
            return at(x, banner.height);
        case Edge::Left:
            return at(-tab.width, y);
        case Edge::Right:
            return at(banner.width, y);
    }
    return {};
}

// Moves by exactly the banner's own size. A banner 300 high with its tab below goes to y = -300,
// which brings the tab from 300 to 0, so it stays in view to be tapped.
Point BookmarkType::getBannerHidePosition(Kind type, Size banner) {
    switch (edgeOf(type)) {
        case Edge::Above:
            return at(0, banner.height);
        case Edge::Below:
            return at(0, -banner.height);
        case Edge::Left:
            return at(banner.width, 0);
        case Edge::Right:
            return at(-banner.width, 0);
    }
    return {};
}

BookmarkType::Pictures BookmarkType::getBookmarkImageURL(Kind type) {
    const Edge edge = edgeOf(type);
    if (edge == Edge::Right)
        return {platform().settings().bannerTabPicture, platform().settings().bannerTabPicture};
    const std::string name = edge == Edge::Above   ? "bookmark_up"
                             : edge == Edge::Below ? "bookmark_down"
                                                   : "bookmark_left";
    // The "_show" picture belongs to the hide tab, the one seen while the banner is out.
    return {drawable(name), drawable(name + "_show")};
}

// DEFAULT is neither left nor bottom and so falls to the top right. In a 600 x 800 banner a 50 x
// 50 button at the bottom right is at 600 - 20 - 50 = 530 and 800 - 20 - 50 = 730.
Point ExitType::getBookmarkButtonPosition(Kind type, Size exit, Size banner) {
    const bool isLeft = type == ZVEXIT_LEFT_TOP || type == ZVEXIT_LEFT_BOTTOM;
    const bool isBottom = type == ZVEXIT_LEFT_BOTTOM || type == ZVEXIT_RIGHT_BOTTOM;
    return at(isLeft ? PADDING : banner.width - PADDING - exit.width,
              isBottom ? banner.height - PADDING - exit.height : PADDING);
}

std::string ExitType::getExitImageURL() {
    return drawable("exit");
}

}  // namespace brakkon
