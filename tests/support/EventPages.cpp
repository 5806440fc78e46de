/*
 * Builds a Korean event page from fixed texts and puts it, its style sheet and its generated
 * pictures into a test server's answers. The page number alone decides the title, the choice of
 * pictures, the number of sections and the length of the tables, so the same number gives the same
 * page. The HTML names its pictures and sheet relative to the page's folder, and the answers are
 * stored under that folder's path. The returned page carries the path, the HTML and the pictures
 * in page order, for a test to compare with what was loaded.
 */
#include "support/EventPages.h"

#include <fmt/core.h>

#include "support/Pictures.h"

namespace brakkon::test {
namespace {

// The usual sizes of tall event pictures.
constexpr EventPicture kPictures[] = {
    {{720, 5900}, 0xE8452C},
    {{750, 5600}, 0x2C6BE8, true},
    {{1080, 3884}, 0x3BA55C},
    {{1080, 3884}, 0xF2C230, true},
};

// A format string for fmt: title, first and which are filled in by name, and each brace of the
// script has to be doubled to come out as one. For page 3 the script's last argument becomes
// EV-0003. The script it inserts is addressed to another host, for which no answer is set here.
constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="ko">
<head>
<meta charset="utf-8">
<meta http-equiv="X-UA-Compatible" content="IE=edge">
<meta name="viewport" content="width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no">
<meta name="format-detection" content="telephone=no">
<meta property="og:type" content="website">
<meta property="og:title" content="{title}">
<meta property="og:description" content="기간 한정 이벤트에 참여하고 푸짐한 보상을 받아 가세요!">
<meta property="og:image" content="{first}">
<title>{title}</title>
<link rel="stylesheet" href="event.css?v=20240315">
<script>
  (function (w, d, s, l, i) {{
    w[l] = w[l] || [];
    w[l].push({{ 'start': new Date().getTime(), event: 'page.start' }});
    var f = d.getElementsByTagName(s)[0], j = d.createElement(s), dl = l != 'stat' ? '&l=' + l : '';
    j.async = true;
    j.src = 'https://stat.example.com/collect.js?id=' + i + dl;
    f.parentNode.insertBefore(j, f);
  }})(window, document, 'script', 'stat', 'EV-{which:04}');
  function track(name) {{ (window.stat = window.stat || []).push({{ event: name }}); }}
</script>
</head>
)";

// Sent as it stands, never through fmt, so its braces are single, unlike those in the head.
constexpr std::string_view kSheet = R"(@charset "utf-8";
* { margin: 0; padding: 0; box-sizing: border-box; }
html, body { background: #1b1d2a; color: #e9e6df; font-size: 14px; line-height: 1.6; }
body { font-family: "Nanum Gothic", sans-serif; word-break: keep-all; }
a { color: inherit; text-decoration: none; }
img { border: 0; vertical-align: top; }
#wrap { width: 100%; max-width: 750px; margin: 0 auto; overflow: hidden; }
.header { height: 48px; padding: 0 16px; background: #101119; border-bottom: 1px solid #2e3146; }
.header .logo { float: left; line-height: 48px; font-weight: bold; color: #ffcc33; }
.header .close { float: right; line-height: 48px; color: #8a8ea8; }
.visual img, .section img { display: block; width: 100%; height: auto; }
.section { padding: 24px 16px; border-bottom: 1px solid #2e3146; }
.section h2 { margin-bottom: 12px; font-size: 18px; color: #ffcc33; }
.section p { margin-bottom: 10px; color: #c9c6bf; }
.period { display: inline-block; padding: 4px 10px; border-radius: 12px; background: #ff5a36; color: #fff; }
.reward { width: 100%; margin: 12px 0; border-collapse: collapse; border-spacing: 0; }
.reward th, .reward td { padding: 8px 6px; border: 1px solid #3a3e58; text-align: center; }
.reward th { background: #2a2d42; color: #ffcc33; font-weight: normal; }
.reward td.item { text-align: left; }
.reward tr:nth-child(even) td { background: #23253a; }
.notice { padding: 16px; background: #14151f; font-size: 12px; color: #8a8ea8; }
.notice li { margin-left: 16px; margin-bottom: 4px; list-style: disc; }
.btn { display: block; margin: 16px auto 0; width: 240px; height: 48px; line-height: 48px; border-radius: 24px;
       background: linear-gradient(#ff7a36, #ff4a36); color: #fff; text-align: center; font-size: 16px; }
.footer { padding: 20px 16px 40px; font-size: 11px; color: #6b6f88; text-align: center; }
.footer .links a { margin: 0 6px; }
@media (max-width: 360px) { html, body { font-size: 13px; } .btn { width: 200px; } }
)";

constexpr std::string_view kParagraphs[] = {
    "이벤트 기간 동안 매일 접속만 해도 출석 보상을 드립니다. 7일을 모두 채우시면 전설 등급 탱크 선택권을 "
    "추가로 받으실 수 있습니다.",
    "대전에서 승리할 때마다 이벤트 주화가 1개씩 쌓입니다. 모은 주화는 이벤트 상점에서 원하는 아이템으로 "
    "교환하실 수 있으며, 이벤트가 끝나면 남은 주화는 골드로 바뀝니다.",
    "친구를 초대하여 함께 대전을 하면 초대한 분과 초대받은 분 모두에게 보석 상자를 드립니다. 한 계정당 "
    "최대 다섯 명까지 초대하실 수 있습니다.",
    "랭킹전 상위 100명에게는 시즌 한정 칭호와 아바타가 지급됩니다. 순위는 이벤트 종료 시점의 점수를 "
    "기준으로 정해지며, 같은 점수일 때는 먼저 도달한 분이 앞섭니다.",
    "보상은 이벤트 종료 후 3일 안에 우편함으로 보내 드립니다. 우편함의 아이템은 받은 날로부터 14일이 "
    "지나면 사라지니 기간 안에 꼭 받아 주세요.",
};

// The columns follow the table's header: condition, reward, quantity.
constexpr std::string_view kRewards[][3] = {
    {"1일차", "골드 10,000", "1"},
    {"2일차", "보석 50", "1"},
    {"3일차", "경험치 두 배 쿠폰 (1시간)", "2"},
    {"4일차", "골드 30,000", "1"},
    {"5일차", "고급 포탄 상자", "3"},
    {"6일차", "보석 100", "1"},
    {"7일차", "전설 등급 탱크 선택권", "1"},
};

// Rows beyond the seventh start again at the first reward, so a row count above the list's length
// is allowed.
std::string rewardTable(int rows) {
    std::string table =
        "<table "
        "class=\"reward\">\n<thead><tr><th>조건</th><th>보상</th><th>수량</th></tr></thead>\n<tbody>\n";
    for (int row = 0; row < rows; ++row) {
        const auto& reward = kRewards[row % std::size(kRewards)];
        table += fmt::format("<tr><td>{}</td><td class=\"item\">{}</td><td>{}</td></tr>\n", reward[0],
                             reward[1], reward[2]);
    }
    return table + "</tbody>\n</table>\n";
}

}  // namespace

EventPage serveEventPage(HttpServer& server, int which) {
    // The number must not be negative, as it also takes part in array indexes below. The closing
    // slash matters: a browser resolves visual01.png against /event0/ to /event0/visual01.png, the
    // key stored for it.
    EventPage page{.path = fmt::format("/event{}/", which)};
    // Two to four pictures, and more text on the later pages: 4 KB of HTML on the first, 12 on the last.
    const int pictures = 2 + which % 3;
    const std::string title = fmt::format("[이벤트] 봄맞이 출석 대전 이벤트 {}탄", which + 1);
    std::string body =
        "<body>\n<div id=\"wrap\">\n<div class=\"header\"><span class=\"logo\">BRAKKON</span>"
        "<a class=\"close\" href=\"#\" onclick=\"track('close'); return false;\">닫기</a></div>\n";
    std::string first;
    for (int i = 0; i < pictures; ++i) {
        // Each page starts one picture further on and wraps round: page 1 shows entries 1, 2 and
        // 3, page 2 shows 2, 3, 0 and 1. Neighbouring pages thus open with different pictures.
        EventPicture picture = kPictures[(which + i) % std::size(kPictures)];
        const std::string name = fmt::format("visual{:02}.{}", i + 1, picture.isJpeg ? "jpg" : "png");
        const Bytes jpeg = picture.isJpeg ? jpegOf(picture.size, picture.rgb) : Bytes{};
        // The table's colours have no alpha, so the PNG gets an opaque top byte: 0xE8452C becomes
        // 0xFFE8452C. The JPEG takes the plain colour. The extension in the name and the encoding
        // here hang on the same flag and must stay in step.
        server.answers[page.path + name] = {picture.isJpeg
                                                ? std::string(jpeg.begin(), jpeg.end())
                                                : solidPng(picture.size, 0xFF000000 | picture.rgb)};
        page.pictures.push_back(picture);
        // Only the first name is kept, for the head's preview image; this is why the head is
        // formatted after the loop.
        if (first.empty()) first = name;
        body += fmt::format("<div class=\"{}\"><img src=\"{}\" alt=\"이벤트 안내 {}\"></div>\n",
                            i == 0 ? "visual" : "section", name, i + 1);
        if (i == 0)
            body +=
                "<div class=\"section\"><h2>이벤트 기간</h2><p><span class=\"period\">3월 15일(금) 점검 후 ~ "
                "3월 28일(목) 23:59</span></p></div>\n";
    }
    body +=
        "<div class=\"section\">\n<h2>참여 방법</h2>\n<ol>\n<li>게임에 접속한 뒤 로비의 이벤트 버튼을 "
        "누릅니다.</li>\n"
        "<li>이벤트 창에서 참여하기를 눌러 이벤트에 등록합니다.</li>\n"
        "<li>대전에 참여하여 미션을 하나씩 완료합니다.</li>\n"
        "<li>완료한 미션의 보상 받기 버튼을 눌러 보상을 받습니다.</li>\n</ol>\n</div>\n";
    // Integer division: pages 0 and 1 get one section, page 2 gets two, page 3 three and page 4
    // four.
    const int sections = 1 + which * 3 / 4;
    for (int section = 0; section < sections; ++section) {
        body += fmt::format("<div class=\"section\">\n<h2>이벤트 {}. {}</h2>\n", section + 1,
                            section % 2 ? "승리 보상" : "출석 보상");
        // Two paragraphs a section, taken in turn from the five: section 0 has 0 and 1, section 1
        // has 2 and 3, section 2 has 4 and then 0 again.
        for (int p = 0; p < 2; ++p)
            body += fmt::format("<p>{}</p>\n", kParagraphs[(section * 2 + p) % std::size(kParagraphs)]);
        // Between three and seven rows, so no reward repeats within one table. On page 2 the first
        // section has five rows and the second six.
        body += rewardTable(3 + (section + which) % 5);
        body += "<a class=\"btn\" href=\"#\" onclick=\"track('join'); return false;\">참여하기</a>\n</div>\n";
    }
    body +=
        "<div class=\"notice\">\n<ul>\n<li>본 이벤트는 당사 사정에 따라 변경되거나 조기 종료될 수 "
        "있습니다.</li>\n"
        "<li>비정상적인 방법으로 참여한 경우 보상이 회수될 수 있습니다.</li>\n"
        "<li>보상은 계정당 한 번만 받으실 수 있으며, 같은 기기의 다른 계정은 참여하실 수 없습니다.</li>\n"
        "<li>이벤트 주화는 이벤트 종료 후 7일 동안 상점에서 사용하실 수 있습니다.</li>\n"
        "<li>점검 시간에는 이벤트 참여와 보상 받기가 잠시 멈춥니다.</li>\n"
        "<li>보상으로 받은 아이템은 다른 유저에게 선물하거나 거래하실 수 없습니다.</li>\n"
        "<li>만 14세 미만의 유저는 보호자의 동의를 받은 뒤 참여해 주세요.</li>\n"
        "<li>이벤트 내용과 보상은 안드로이드와 iOS에서 같습니다.</li>\n"
        "<li>문의는 게임 내 고객센터를 이용해 주세요.</li>\n</ul>\n</div>\n"
        "<div class=\"footer\"><p class=\"links\"><a href=\"#\">이용약관</a>|<a "
        "href=\"#\">개인정보처리방침</a>|"
        "<a href=\"#\">운영정책</a></p><p>© BRAKKON. All rights "
        "reserved.</p></div>\n</div>\n</body>\n</html>\n";
    // Only the head goes through fmt; the body is appended afterwards, so a brace in its text
    // would need no doubling. With fmt::runtime the format string is checked when this runs, so a
    // misspelt name in the head throws here instead of failing the build.
    page.html = fmt::format(fmt::runtime(kHead), fmt::arg("title", title), fmt::arg("first", first),
                            fmt::arg("which", which)) +
                body;
    server.answers[page.path] = {page.html};
    // The key has to match the head's link to the sheet to the letter, query included. Change one
    // without the other and the page loses its styles.
    server.answers[page.path + "event.css?v=20240315"] = {std::string(kSheet)};
    return page;
}

}  // namespace brakkon::test
