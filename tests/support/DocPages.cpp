/*
 * Walks a documentation folder recursively and returns the pages whose names and sizes fit, sorted
 * because directory order is unspecified.
 */
#include "support/DocPages.h"

#include <algorithm>
#include <regex>

namespace brakkon::test {

std::vector<DocPage> docPages(const std::filesystem::path& folder, std::uintmax_t most) {
    static const std::regex kPage(R"(.*\.x?html?(\.[a-z]{2}(-[a-z]{2})?(\.[a-z0-9-]+)?)?)",
                                  std::regex::icase);
    std::vector<DocPage> pages;
    std::error_code unreadable;
    // A folder that can't be opened sets the error code instead of throwing and yields no entries,
    // so the result is empty.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(kDocumentation / folder, unreadable)) {
        if (!entry.is_regular_file() || !std::regex_match(entry.path().filename().string(), kPage)) continue;
        if (const std::uintmax_t bytes = entry.file_size(); bytes <= most)
            pages.push_back(
                {"/" + std::filesystem::relative(entry.path(), kDocumentation).generic_string(), bytes});
    }
    std::ranges::sort(pages, {}, &DocPage::path);
    return pages;
}

}  // namespace brakkon::test
