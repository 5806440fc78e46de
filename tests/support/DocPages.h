// The HTML documentation that the packages in scripts/packages.txt install, with its sheets and pictures:
// pages that nobody here wrote, in several makers' styles and character sets, as the web view meets pages
// from outside. A server serves them from their folder:
//
//     server.folder = kDocumentation;
//     for (const DocPage& page : docPages("apache2-doc/manual/ko", 512 << 10)) ...
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace brakkon::test {

// Where the packages put it.
inline const std::filesystem::path kDocumentation = "/usr/share/doc";

struct DocPage {
    // Below the documentation's folder, as an address's path: "/apache2-doc/manual/en/index.html".
    std::string path;
    std::uintmax_t bytes = 0;
};

// Every page below `folder` of the documentation, up to `most` bytes of HTML, in the order of their paths.
// A page's name ends in .html or .htm, or goes on with a language and character set (index.html.ko.euc-kr).
std::vector<DocPage> docPages(const std::filesystem::path& folder,
                              std::uintmax_t most = std::numeric_limits<std::uintmax_t>::max());

}  // namespace brakkon::test
