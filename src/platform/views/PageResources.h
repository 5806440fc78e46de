// The pictures and style sheets of one web page. Asking for one that has not been asked for fetches it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "platform/Bitmap.h"

namespace brakkon {

class PageResources : public Owner {
public:
    // The picture's own size. Nothing until it has arrived, and for good when it cannot be had.
    std::optional<Size> pictureSize(const std::string& address);
    // The picture at the size at which it is drawn: only that is kept, for the next time, since a page is
    // painted anew whenever it scrolls. Null where pictureSize() gives nothing.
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
        std::vector<Bitmap> shown;
    };

    Resource* request(const std::string& address, bool isPicture);

    std::map<std::string, Resource> resources_;
};

}  // namespace brakkon
