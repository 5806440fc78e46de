// Event pages as a mobile game's operator writes them: a doctype, a viewport and a character set, an
// analytics snippet, a linked sheet, a header and a footer, two to four tall pictures as they are cut for
// phones, Korean paragraphs and a table of rewards, in 4 to 12 KB of HTML.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "support/HttpServer.h"

namespace brakkon::test {

inline constexpr int kEventPages = 10;

struct EventPicture {
    Size size;
    // Of its one colour, 0xRRGGBB; a JPEG's may be a step or two off when decoded.
    std::uint32_t rgb = 0;
    bool isJpeg = false;
};

struct EventPage {
    // The page's address path, with its sheet and pictures beside it.
    std::string path;
    std::string html;
    // In the page's order, each drawn as wide as the page.
    std::vector<EventPicture> pictures;
};

// The page `which` of the ten, served with its sheet and pictures.
EventPage serveEventPage(HttpServer& server, int which);

}  // namespace brakkon::test
