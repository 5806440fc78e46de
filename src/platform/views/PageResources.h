// The pictures and style sheets of one web page. Asking for one that has not been asked for fetches it.
#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>

#include "base/Signal.h"
#include "platform/Bitmap.h"

namespace brakkon {

class PageResources : public Owner {
public:
    // `view` is the size of the view that shows the page, which bounds what is kept of its pictures.
    explicit PageResources(Size view);

    // The picture's own size. Nothing until it has arrived, and for good when it cannot be had.
    std::optional<Size> pictureSize(const std::string& address);
    // The picture at the size at which it is drawn, kept for the next time, since a page is painted anew
    // whenever it scrolls. All that is kept of the page's pictures together fills a few views at most: the
    // one drawn longest ago makes room for the next, and a picture drawn larger than that is not drawn.
    // Null where pictureSize() gives nothing.
    const Bitmap* picture(const std::string& address, Size size);
    std::string styleSheet(const std::string& address);

    Signal<> pictureArrived;
    Signal<> styleSheetArrived;

private:
    struct Resource {
        std::string text;
        // A picture keeps its file, which is far smaller than its pixels, to be drawn at another size.
        Bytes file;
        std::optional<Size> size;
    };
    struct Shown {
        std::string address;
        Bitmap picture;
    };

    Resource* request(const std::string& address, bool isPicture);

    std::map<std::string, Resource> resources_;
    // The one drawn last first.
    std::list<Shown> shown_;
    std::int64_t shownPixels_ = 0;
    std::int64_t mostShownPixels_;
};

}  // namespace brakkon
