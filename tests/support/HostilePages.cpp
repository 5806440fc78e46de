/*
 * Builds each page by repeating a short fragment, so a single number sets its depth or length.
 * pageOf() stores the HTML under the empty name and ends it with the last words; builders that
 * need sheets or a picture add them under relative names. serveHostilePage() then turns every
 * entry into a scripted answer below one folder path, where those relative links resolve.
 */
#include "support/HostilePages.h"

#include <fmt/core.h>

#include "support/Pictures.h"

namespace brakkon::test {
namespace {

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// The last words follow the repeated markup, so where tags are left open they land inside the
// innermost element.
HostilePage pageOf(std::string name, std::string html) {
    return {.name = std::move(name), .files = {{"", std::move(html) + std::string(HostilePage::kLastWords)}}};
}

}  // namespace

// As small as such a page comes: its tags are never closed.
HostilePage nestedTables(int depth) {
    // Each level costs 15 bytes, so even 272 levels take only 4,080.
    return pageOf(fmt::format("tables{}", depth), repeated("<table><tr><td>", depth));
}

HostilePage nestedDisplayTables(int depth) {
    return pageOf(fmt::format("display-tables{}", depth),
                  "<style>t{display:table}r{display:table-row}c{display:table-cell}</style>" +
                      repeated("<t><r><c>", depth));
}

HostilePage nestedInlineBlocks(int depth) {
    return pageOf(fmt::format("inline-blocks{}", depth),
                  "<style>div{display:inline-block}</style>" + repeated("<div>a few words ", depth));
}

// Nothing on the page is an `x`, so the rule never applies. A deep div still has eight divs to
// match in its chain, with many choices of ancestors, before the search can fail.
HostilePage nestedDivsUnderADescendantRule(int depth) {
    return pageOf(fmt::format("descendant-rule{}", depth),
                  "<style>x div div div div div div div div{color:red}</style>" + repeated("<div>", depth));
}

// Of 4 siblings, the first rule matches 1 and 4 and the second, counting from the end, 1 and 3;
// the later rule wins on 1.
HostilePage siblingsUnderNthChild(int siblings) {
    return pageOf(fmt::format("nth-child{}", siblings),
                  "<style>p:nth-child(3n+1){color:red}p:nth-last-child(2n){color:blue}</style><div>" +
                      repeated("<p>a</p>", siblings) + "</div>");
}

HostilePage tiledBackgrounds(int elements) {
    HostilePage page = pageOf(fmt::format("tiles{}", elements),
                              "<style>p{background:url(tile.png) repeat;height:40px;margin:0}</style>" +
                                  repeated("<p>a</p>", elements));
    // One pixel per tile: a paragraph 300 pixels wide and 40 high needs 12,000 of them.
    page.files["tile.png"] = solidPng({1, 1}, 0xFF3366CC);
    return page;
}

HostilePage fontSizes(int sizes) {
    std::string sheet;
    std::string html = "<link rel=stylesheet href=sizes.css>";
    for (int size = 1; size <= sizes; ++size) {
        // Doubled braces come out of fmt as single ones; {0} puts the same size into both the
        // class name and the rule.
        sheet += fmt::format(".size{0} {{ font-size: {0}px; }}\n", size);
        html += fmt::format("<p class=size{}>가</p>", size);
    }
    HostilePage page = pageOf(fmt::format("font-sizes{}", sizes), html);
    page.files["sizes.css"] = sheet;
    return page;
}

HostilePage importChain(int sheets, int depth) {
    HostilePage page = pageOf(fmt::format("import-chain{}", sheets),
                              "<link rel=stylesheet href=sheet0.css>" + repeated("<div>", depth));
    // With 3 sheets, sheet0 imports sheet1, sheet1 imports sheet2, and sheet2 ends the chain.
    // Imported rules rank before the importer's own, so sheet0's padding of 0 prevails once all
    // have loaded.
    for (int i = 0; i < sheets; ++i)
        page.files[fmt::format("sheet{}.css", i)] =
            (i + 1 < sheets ? fmt::format("@import url(sheet{}.css);\n", i + 1) : "") +
            fmt::format("div{{padding-left:{}px}}\n", i % 3);
    return page;
}

std::vector<HostilePage> hostilePages() {
    return {nestedTables(16),           nestedDisplayTables(16), nestedInlineBlocks(20),
            importChain(64, 100),       tiledBackgrounds(580),   fontSizes(400),
            siblingsUnderNthChild(579), nestedInlineBlocks(50),  nestedDivsUnderADescendantRule(200),
            nestedTables(272),          nestedDisplayTables(272)};
}

std::string serveHostilePage(HttpServer& server, const HostilePage& page) {
    const std::string path = "/hostile/" + page.name + "/";
    // Replaces any earlier answer at that path and leaves the type empty, so no Content-Type is
    // sent.
    for (const auto& [name, body] : page.files) server.answers[path + name] = {body};
    return path;
}

}  // namespace brakkon::test
