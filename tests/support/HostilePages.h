// Pages whose cost grows with how their elements nest and how their selectors match, not with their bytes:
// each is a few KB at most, and laid out in the game's frame it would hold the game for seconds or for ever.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/HttpServer.h"

namespace brakkon::test {

struct HostilePage {
    std::string name;
    // By path below the page's own, "" for the page itself: its sheets and pictures beside it.
    std::map<std::string, std::string> files;
    // The few words that end the page, to see that it has shown.
    static constexpr std::string_view kLastWords = "끝까지 왔습니다";
};

// Every structure, each at a size that was seen to hold a frame; the lighter ones come first.
std::vector<HostilePage> hostilePages();
// Serves it at /hostile/<name>/ and returns that path.
std::string serveHostilePage(HttpServer& server, const HostilePage& page);

HostilePage nestedTables(int depth);
// The same through `display: table` and its kin.
HostilePage nestedDisplayTables(int depth);
HostilePage nestedInlineBlocks(int depth);
// Nested divs under a rule that matches a long chain of them: `x div div div div div div div div`.
HostilePage nestedDivsUnderADescendantRule(int depth);
HostilePage siblingsUnderNthChild(int siblings);
// Elements each with a repeated background of 1x1 pixel.
HostilePage tiledBackgrounds(int elements);
// A sheet of that many font sizes, each used.
HostilePage fontSizes(int sizes);
// A chain of sheets, each importing the next, over a page nested that deep.
HostilePage importChain(int sheets, int depth);

}  // namespace brakkon::test
