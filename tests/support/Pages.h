// Web pages as servers send them, for what a page costs the game.
#pragma once

#include <string>

#include "support/HttpServer.h"

namespace brakkon::test {

// A page that holds all that an ordinary page may: text, a style sheet and picture files each up to its
// bound, and pixels near theirs, in two pictures of 700x5900 one under the other (red, then blue) and photos
// drawn small under them. Returns the page's path.
std::string servePageAtTheBound(HttpServer& server);
// Where the photos of that page begin.
inline constexpr int kPhotosAt = 2 * 5900;
// A notice as they usually come: a heading, a few paragraphs and a picture as wide as the view.
std::string servePlainNotice(HttpServer& server);

}  // namespace brakkon::test
