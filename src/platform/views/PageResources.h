// The pictures and style sheets of one web page. Asking for one that has not been asked for fetches it.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Signal.h"
#include "platform/Bitmap.h"

namespace brakkon {

class PageResources : public Owner {
public:
    // Null, and empty, until it has arrived, and for good when it cannot be had.
    const Bitmap* picture(const std::string& address);
    std::string styleSheet(const std::string& address);
    // Kept for the next time, since a page is painted anew whenever it scrolls.
    const Bitmap* picture(const std::string& address, Size size);

    Signal<> pictureArrived;
    Signal<> styleSheetArrived;

private:
    struct Resource {
        std::string text;
        std::optional<Bitmap> picture;
        Bitmap scaled;
    };

    Resource* request(const std::string& address, bool isPicture);

    std::map<std::string, Resource> resources_;
};

}  // namespace brakkon
