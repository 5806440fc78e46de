/*
 * Tests the support code that serves pages to other tests: a folder of files, the installed Apache
 * documentation, and generated event pages. Each test sets up the server, fetches pages through
 * the platform's own HTTP client with get(), and compares what arrives with what was put there or
 * listed.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "platform/Http.h"
#include "support/DocPages.h"
#include "support/EventPages.h"
#include "support/Harness.h"
#include "support/HttpServer.h"
#include "support/TempFolder.h"

namespace brakkon::test {
namespace {

using testing::HasSubstr;

struct ServedPages : testing::Test, WithHttpServer, Harness {
    // The callback writes to a local by reference, which works because settle() lets the request
    // finish before the function returns. An empty result means that no answer came at all, which
    // differs from a response that is not ok.
    std::optional<HttpResponse> get(const std::string& path) {
        std::optional<HttpResponse> response;
        const Handle handle = platform().http().send(
            {.url = server.address(path)}, {&owner, [&](const HttpResponse& got) { response = got; }});
        settle();
        return response;
    }

    static void write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    Serving serving{server};
    Owner owner;
};

TEST_F(ServedPages, AFolderIsServedFileByFileAndNothingOutsideIt) {
    const TempFolder files;
    write(files.path() / "site/index.html", "front");
    write(files.path() / "site/guide/index.html", "guide");
    write(files.path() / "site/a page.html.ko.euc-kr", "korean");
    write(files.path() / "site/style.css", "sheet");
    write(files.path() / "secret.txt", "secret");
    // The root is the "site" folder, so secret.txt lies one level above it and must stay out of
    // reach.
    server.folder = files.path() / "site";
    // The same path exists as a file, so this shows that a scripted answer goes before the folder.
    server.answers["/style.css"] = {"scripted"};
    const struct {
        std::string path;
        std::optional<std::string> body;
    } cases[] = {
        {"/", "front"},
        {"/guide/", "guide"},
        {"/guide", "guide"},
        {"/a%20page.html.ko.euc-kr?lang=ko", "korean"},
        {"/style.css", "scripted"},
        {"/%2e%2e/secret.txt", std::nullopt},
        {"/missing.html", std::nullopt},
    };
    // Paths are decoded and lose their query before the lookup: "%20" finds the file with a space,
    // while "%2e%2e" becomes ".." and is refused. A folder gives its index.html with or without
    // the closing slash.
    for (const auto& [path, body] : cases) {
        SCOPED_TRACE(path);
        const auto response = get(path);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->ok, body.has_value());
        if (body) {
            EXPECT_EQ(std::string(response->body.begin(), response->body.end()), *body);
        }
    }
}

// What the packages install is served as it lies, in each of its character sets.
TEST_F(ServedPages, TheDocumentationListsItsPagesAsTheyAreServed) {
    server.folder = kDocumentation;
    const std::vector<DocPage> korean = docPages("apache2-doc/manual/ko");
    // Stops here if the documentation is not installed, as front() below needs at least one page.
    ASSERT_GT(korean.size(), 50u);
    // The second argument is an upper limit in bytes: 8 << 10 is 8192, and a page of exactly that
    // size still counts.
    const std::vector<DocPage> small = docPages("apache2-doc/manual/ko", 8 << 10);
    EXPECT_LT(small.size(), korean.size());
    EXPECT_TRUE(std::ranges::all_of(small, [](const DocPage& page) { return page.bytes <= 8 << 10; }));
    const DocPage& page = korean.front();
    const auto response = get(page.path);
    ASSERT_TRUE(response && response->ok) << page.path;
    // Equal sizes show that the page was not converted to another character set on the way.
    EXPECT_EQ(response->body.size(), page.bytes);
    // Fetches a page for each call, so it is run over the small pages only, and any_of stops at
    // the first match. The text looked for is plain ASCII and can be found in the raw bytes
    // without decoding them.
    const auto declaresEucKr = [&](const DocPage& each) {
        const auto got = get(each.path);
        return got &&
               std::string(got->body.begin(), got->body.end()).find("charset=EUC-KR") != std::string::npos;
    };
    EXPECT_TRUE(std::ranges::any_of(small, declaresEucKr));
}

// As operators write them: the head alone is near 2 KB, every Korean character takes 3 bytes, and the
// pictures are as tall as phones scroll.
TEST_F(ServedPages, EventPagesHoldWhatAnOperatorsPageHolds) {
    // Starting from opposite extremes lets the first page set both values.
    std::size_t shortest = SIZE_MAX;
    std::size_t longest = 0;
    for (int which = 0; which < kEventPages; ++which) {
        SCOPED_TRACE(which);
        // Puts the page with its pictures and style sheet on the server and returns a description,
        // which the checks below hold against what is really served.
        const EventPage page = serveEventPage(server, which);
        shortest = std::min(shortest, page.html.size());
        longest = std::max(longest, page.html.size());
        for (const std::string_view part :
             {"<!DOCTYPE html>", "name=\"viewport\"", "charset=\"utf-8\"", "<script>", "rel=\"stylesheet\"",
              "class=\"header\"", "class=\"footer\"", "<table class=\"reward\">", "보상"})
            EXPECT_THAT(page.html, HasSubstr(part));
        EXPECT_GE(page.pictures.size(), 2u);
        EXPECT_LE(page.pictures.size(), 4u);
        for (std::size_t i = 0; i < page.pictures.size(); ++i) {
            // Picture names count from 1, so index 0 is "visual01", and the ending follows the
            // picture's format.
            const auto response = get(page.path + "visual0" + std::to_string(i + 1) +
                                      (page.pictures[i].isJpeg ? ".jpg" : ".png"));
            ASSERT_TRUE(response && response->ok);
            const auto picture = Bitmap::decode(response->body);
            ASSERT_TRUE(picture);
            // The size comes from decoding the downloaded bytes, so a description that disagrees
            // with the real picture fails here.
            EXPECT_EQ(picture->size(), page.pictures[i].size);
            EXPECT_GT(picture->height(), 3 * picture->width());
        }
        EXPECT_TRUE(get(page.path + "event.css?v=20240315")->ok);
    }
    // These limits hold for the whole set of pages, in bytes of HTML and not in characters.
    EXPECT_GE(shortest, 4000u);
    EXPECT_LE(longest, 12000u);
}

}  // namespace
}  // namespace brakkon::test
