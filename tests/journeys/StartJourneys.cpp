#include <filesystem>

#include "application/Journey.h"
#include "data/MyInfo.h"
#include "data/OptionInfo.h"
#include "engine/URLs.h"
#include "platform/Files.h"
#include "platform/Gpu.h"
#include "platform/Stage.h"
#include "platform/views/WebView.h"
#include "screens/lobby/main/MainPage.h"
#include "screens/lobby/setup/CharSelectPage.h"
#include "support/Allocations.h"
#include "support/Pictures.h"
#include "support/ZipBuilder.h"
#include "web/WebInfo.h"

namespace brakkon::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::uint32_t kGold = 0xFFFFC21F;
constexpr std::uint32_t kTeal = 0xFF1FB5A8;
constexpr std::uint32_t kBlue = 0xFF2378E0;
constexpr std::uint32_t kCoral = 0xFFE8705A;
// The colour of every spoilt picture, and of the large one that is cut off.
constexpr std::uint32_t kSpoilt = 0xFF3366CC;

std::vector<std::string> resourcesFetched(sandbox::Sandbox& server) {
    constexpr std::string_view kRoot = "/pindrel/";
    std::vector<std::string> paths;
    for (const auto& request : server.journal().requests()) {
        if (request.name.starts_with(kRoot)) paths.push_back(request.name.substr(kRoot.size()));
    }
    return paths;
}

std::vector<std::string> sitePicturesFetched(sandbox::Sandbox& server) {
    constexpr std::string_view kSite = "/site/";
    std::vector<std::string> pictures;
    for (const auto& request : server.journal().requests()) {
        if (request.name.starts_with(kSite) && request.name.ends_with(".png"))
            pictures.push_back(request.name.substr(kSite.size()));
    }
    return pictures;
}

TEST_F(Journey, FirstStart) {
    const std::size_t dialog = server().web().notices.size();
    server().addStartupNotices();
    server().faults().delay(".ZIP", 1000);
    launch();

    ASSERT_TRUE(game->runUntil([&] { return game->findText("동의").has_value(); }));
    game->saveScreen("start-terms");
    EXPECT_THAT(server().journal().requests(), IsEmpty()) << "nothing is sent before the terms are accepted";
    game->tapSprite("check");
    game->tapText("동의");
    EXPECT_FALSE(OptionInfo::getInstance().isViewImage);

    game->advance(200ms);
    game->saveScreen("start-notice");
    EXPECT_TRUE(game->findText(server().web().notices.at(dialog).content));
    game->tapText("확인");
    game->saveScreen("start-web-notice");
    EXPECT_THAT(sitePicturesFetched(server()),
                ElementsAre("banner.png", "notice-gifts.png", "notice-races.png"));
    game->tapText("닫기");

    game->advance(500ms);
    EXPECT_TRUE(game->findText("게임에 필요한 데이타를 받고 있습니다."));
    game->saveScreen("start-download");
    ASSERT_TRUE(game->runUntil([&] { return game->findText("화면을 터치해주세요.").has_value(); }));
    game->advance(6s);
    game->saveScreen("start-title");
    EXPECT_THAT(resourcesFetched(server()), ElementsAre("ZIP/ETC1.ZIP", "ETC1/config.xml"));

    passTitle();
    EXPECT_TRUE(ZoGlobals::sv->presentSceneAs<CharSelectPage>());
    EXPECT_TRUE(game->runUntil([&] { return !ZoGlobals::sv->isLoading && game->findText("다음단계"); }));
    EXPECT_THAT(server().journal().requests("addmember"), SizeIs(1));
    EXPECT_THAT(MyInfo::getInstance().user_id, SizeIs(17));
    EXPECT_EQ(webInfo().webMemberData->Wid, server().widOf(1));
}

// A start-up notice of large pictures from a careless or hostile server, with every frame drawn: each
// file is about 16 KiB and fills 2048 by 2048, some are spoilt, and the page ends with two tall pictures
// as wide as the notice, which on a wide stage is wider than they are.
TEST_F(Journey, ANoticeOfPictures) {
    constexpr int kGood = 24;
    constexpr int kThumb = 80;
    constexpr Size kTall{700, 5900};
    const auto serve = [&](const std::string& name, std::string body) {
        server().faults().answer("/site/" + name, std::move(body), sandbox::Faults::kAlways);
        return "<img src=" + name + " width=" + std::to_string(kThumb) + " height=" + std::to_string(kThumb) +
               ">";
    };
    std::string html =
        "<body style='margin: 0; background: #232b55; color: white'>"
        "<h2 style='text-align: center'>신규 탱크 출시 기념 이벤트</h2>";
    const std::string gold = solidPng({2048, 2048}, kGold);
    const std::string teal = solidPng({2048, 2048}, kTeal);
    for (int i = 0; i < kGood; ++i) html += serve("good" + std::to_string(i) + ".png", i % 2 ? teal : gold);
    for (int count = 0; const auto& [what, picture] : spoiltPictures())
        html += serve("spoilt" + std::to_string(++count), std::string(asText(picture)));
    const std::string large = solidPng({2048, 2048}, kSpoilt);
    for (std::size_t cut = 0; cut < large.size(); cut += large.size() / 12 + 1)
        html += serve("cut" + std::to_string(cut) + ".png", large.substr(0, cut));
    server().faults().answer("/site/tall-coral.png", solidPng(kTall, kCoral));
    server().faults().answer("/site/tall-blue.png", solidPng(kTall, kBlue));
    html +=
        "<img src=tall-coral.png style='display: block; width: 100%'>"
        "<img src=tall-blue.png style='display: block; width: 100%'>";
    server().faults().answer("/site/pictures.html", html + "</body>");
    server().web().notices.push_back({sandbox::Notice::Page, server().address("/site/pictures.html")});
    server().registerPlayer(1);
    launchInstalled();

    Gpu& gpu = platform().gpu();
    int spoilt = 0;
    // Every frame is rasterised, as on a phone.
    const auto look = [&] {
        const Bitmap shown = game->screen();
        gpu.setRasterising(true);
        spoilt += countOf(shown, kSpoilt);
        return shown;
    };
    // What the loop's thread asks for at once while the notice loads and scrolls, its frames read back
    // aside: no picture is decoded there. Each of the small ones would take 16 MiB; a rasterised frame
    // takes 2 MiB of its own, and 8 MiB on a stage of 1280x720.
    std::optional<std::size_t> onTheLoop = 0;
    const auto onLoop = [&](const std::function<void()>& work) {
        const std::optional<std::size_t> largest = largestAllocationOnThisThread(work);
        onTheLoop = largest && onTheLoop ? std::optional(std::max(*largest, *onTheLoop)) : std::nullopt;
    };
    gpu.setRasterising(true);
    ASSERT_TRUE(game->runUntil([&] { return platform().stage().findView<WebView>() != nullptr; }));
    const WebView& notice = *platform().stage().findView<WebView>();
    onLoop([&] { game->advance(1s); });
    const Bitmap loaded = look();
    EXPECT_EQ(countOf(loaded, kGold) + countOf(loaded, kTeal), kGood * kThumb * kThumb);
    game->saveScreen("start-notice-pictures");

    // Down past the spoilt ones to where the two tall pictures meet, near the middle of the notice.
    for (int end = -1; notice.scroll() != end;) {
        end = notice.scroll();
        onLoop([&] { game->drag({400, 400}, {400, 100}); });
        look();
    }
    const int blueTop =
        notice.scroll() + notice.size().height - kTall.height * notice.size().width / kTall.width;
    const int middle = notice.size().height / 2;
    while (notice.scroll() > blueTop - middle + 100) {
        onLoop([&] {
            game->drag({400, 100}, {400, 100.0 + std::min(300, notice.scroll() - (blueTop - middle))});
        });
        look();
    }
    const Bitmap across = look();
    const int line = static_cast<int>(notice.bounds().y) + blueTop - notice.scroll();
    const int x = static_cast<int>(notice.bounds().center().x);
    EXPECT_EQ(across.pixel(x, line - 20), kCoral);
    EXPECT_EQ(across.pixel(x, line + 20), kBlue);
    game->saveScreen("start-notice-tall");
    EXPECT_EQ(spoilt, 0) << "a spoilt picture was drawn";
    if (onTheLoop) {
        EXPECT_LT(*onTheLoop, std::size_t{16} << 20) << "a picture was decoded on the loop's thread";
    }

    game->tapText("닫기");
    gpu.setRasterising(false);
    ASSERT_TRUE(game->runUntil([&] { return game->findText("화면을 터치해주세요.").has_value(); }));
    EXPECT_FALSE(platform().stage().findView<WebView>());
    passTitle();
}

TEST_F(Journey, ReturningStart) {
    const int wid = server().registerPlayer(1);
    launch();
    game->tapText("동의");
    passTitle();
    const std::string damaged = URLs::SDCARD() + "/ui/common/icon_coin.spr";
    const std::optional<Bytes> whole = files::read(damaged);
    quit();
    std::filesystem::resize_file(damaged, 10);
    server().journal().clear();

    launch();
    passTitle();
    EXPECT_TRUE(ZoGlobals::sv->presentSceneAs<MainPage>());
    EXPECT_TRUE(game->runUntil([&] { return !ZoGlobals::sv->isLoading && game->findText("대전하기"); }));
    EXPECT_THAT(resourcesFetched(server()), ElementsAre("ETC1/config.xml", "ETC1/ui/common/icon_coin.spr"));
    EXPECT_EQ(files::read(damaged), whole);
    EXPECT_EQ(webInfo().profile().Wid, wid);
}

// A resource set that would write over the player's files is asked for again, the archive and the list
// alike, and the honest one that follows is taken with the player's files as they were.
TEST_F(Journey, AResourceSetThatTouchesThePlayersFilesIsAskedForAgain) {
    constexpr const char* kRetry = "네트워크 상태가 좋지 않습니다\n 다시 시도하시겠습니까?";
    const std::filesystem::path receipt = documents.path() / URLs::FOLDER_NAME / "receipts/7.json";
    files::replace(receipt, asBytes(R"({"wid":7})"));
    server().faults().answer(".ZIP", zipOf({{"ui/", ""}, {"option.xml", "{}"}, {"receipts/7.json", "{}"}}));
    server().faults().answer(
        "config.xml",
        R"(<c><versionNumber>1</versionNumber><filelist><file name="receipts/7.json" size="1"/></filelist></c>)");
    launch();
    game->tapText("동의");

    ASSERT_TRUE(game->runUntil([&] { return game->findText(kRetry).has_value(); }));
    game->saveScreen("start-retry");
    game->tapText("확인");
    ASSERT_TRUE(game->runUntil([&] { return game->findText(kRetry).has_value(); }));
    game->tapText("확인");
    ASSERT_TRUE(game->runUntil([&] { return game->findText("화면을 터치해주세요.").has_value(); }));
    EXPECT_THAT(resourcesFetched(server()),
                ElementsAre("ZIP/ETC1.ZIP", "ZIP/ETC1.ZIP", "ETC1/config.xml", "ETC1/config.xml"));
    EXPECT_EQ(asText(files::read(receipt).value_or(Bytes())), R"({"wid":7})");

    // The options kept the terms accepted: straight to the title.
    launch();
    passTitle();
}

}  // namespace
}  // namespace brakkon::test
