#include "support/Pages.h"

#include "platform/views/PageBound.h"
#include "support/Pictures.h"

namespace brakkon::test {
namespace {

constexpr Size kTall{700, 5900};
// About 3 MiB, as large as a photo.
constexpr Size kPhoto{1024, 768};

}  // namespace

std::string servePageAtTheBound(HttpServer& server) {
    const std::string red = solidPng(kTall, 0xFFFF0000);
    const std::string blue = solidPng(kTall, 0xFF0000FF);
    server.answers["/bound/red.png"] = {red};
    server.answers["/bound/blue.png"] = {blue};
    std::string html =
        "<link rel=stylesheet href=page.css><body style='margin: 0'><img src=red.png style='display: block'>"
        "<img src=blue.png style='display: block'>";
    const std::string photo = noisyPng(kPhoto);
    std::size_t files = red.size() + blue.size();
    for (int i = 0; files + photo.size() <= pageBound::kPictureFiles; ++i, files += photo.size()) {
        const std::string name = "photo" + std::to_string(i) + ".png";
        server.answers["/bound/" + name] = {photo};
        html += "<img src=" + name + " width=64 height=48>";
    }
    std::string sheet;
    for (int rule = 0; sheet.size() + 40 < pageBound::kStyleSheets; ++rule)
        sheet += ".rule" + std::to_string(rule) + " {color: #1b2140}\n";
    server.answers["/bound/page.css"] = {sheet};
    // Paragraphs as a notice is written, up to the cap: the text of an ordinary page, whose elements every
    // rule of the sheet is matched against. Text as dense in elements as markup can make it is a hostile
    // structure, which its renderer's time limit ends.
    for (int i = 0; html.size() + 160 < pageBound::kText; ++i) {
        html +=
            "<p>공지 " + std::to_string(i) +
            ": 이번 주말 동안 모든 대전에서 경험치가 두 배로 쌓입니다. 상자는 우편함으로 보내 드립니다.</p>";
    }
    server.answers["/bound/"] = {html};
    return "/bound/";
}

std::string servePlainNotice(HttpServer& server) {
    server.answers["/plain/notice.png"] = {solidPng({700, 300}, 0xFFFF0000)};
    server.answers["/plain/"] = {
        "<body style='margin: 0'><img src=notice.png style='display: block'><h2>봄맞이 이벤트</h2>"
        "<p>이번 주말 동안 모든 대전에서 경험치가 두 배로 쌓입니다.</p>"
        "<p>친구와 함께 접속하면 골드 상자를 드립니다. 상자는 우편함으로 보내 드립니다.</p>"
        "<p>자세한 내용은 공식 카페를 확인해 주세요.</p></body>"};
    return "/plain/";
}

}  // namespace brakkon::test
