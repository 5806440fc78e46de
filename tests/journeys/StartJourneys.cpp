#include <filesystem>

#include "application/Journey.h"
#include "data/MyInfo.h"
#include "data/OptionInfo.h"
#include "engine/URLs.h"
#include "platform/Files.h"
#include "screens/lobby/main/MainPage.h"
#include "screens/lobby/setup/CharSelectPage.h"
#include "support/ZipBuilder.h"
#include "web/WebInfo.h"

namespace brakkon::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

std::vector<std::string> resourcesFetched(sandbox::Sandbox& server) {
    constexpr std::string_view kRoot = "/pindrel/";
    std::vector<std::string> paths;
    for (const auto& request : server.journal().requests()) {
        if (request.name.starts_with(kRoot)) paths.push_back(request.name.substr(kRoot.size()));
    }
    return paths;
}

TEST_F(Journey, FirstStart) {
    server().web().notices.push_back({sandbox::Notice::Page, server().address("/site/notice.html")});
    server().web().notices.push_back({sandbox::Notice::Dialog, "오늘 밤 11시부터 한 시간 동안 점검합니다."});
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
    game->tapText("확인");
    game->saveScreen("start-web-notice");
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
