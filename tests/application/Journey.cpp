/*
 * Runs the whole application within a test: builds it for a launch, puts terms and resources in
 * place, and brings it to the title or into the lobby. Each launch first quits the application
 * before it, and quitting checks for missing items and hands the clock on to the next one. The
 * larger steps rest on the smaller: startInLobby uses launchInstalled and passTitle, and
 * launchInstalled uses launch.
 */
#include "application/Journey.h"

#include <cstdlib>

#include "app/ZoMobile.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "data/OptionInfo.h"
#include "engine/download/ConfigFile.h"
#include "engine/download/Storage.h"
#include "sandbox/game/GameServer.h"
#include "screens/startup/LoadingScene.h"

namespace brakkon::test {
namespace {

// "1280x720" gives 1280 by 720. Without exactly two parts the platform's default size is used.
Size defaultStage() {
    const char* text = std::getenv("BRAKKON_STAGE");
    const std::vector<std::string> sides = split(text ? text : "", "x");
    return sides.size() == 2 ? Size{parseInt32(sides[0]), parseInt32(sides[1])} : PlatformConfig().stageSize;
}

}  // namespace

Application::Application(PlatformConfig config, Millis now)
    : Harness(std::move(config), now), entry_(make<ZoMobile>()) {}

Application::~Application() {
    entry_->dispose();
}

void Application::install() {
    OptionInfo& options = OptionInfo::getInstance();
    options.isAgreementRead = true;
    options.saveData();
    // The configuration is saved after the resources, so its presence means that they are there
    // already.
    if (std::filesystem::exists(storage::pathOf("config.xml"))) return;
    installResources();
    EXPECT_TRUE(ConfigFile().saveConfig(true));
}

void Application::markLastRanksSeen() {
    OptionInfo& options = OptionInfo::getInstance();
    options.lastGameDate = static_cast<double>(clock().now().count());
    options.saveData();
}

void Application::expectNothingAmiss() const {
    EXPECT_THAT(missing(), testing::IsEmpty());
    EXPECT_THAT(droppedPackets(), testing::IsEmpty());
}

void Journey::launch(std::optional<Size> stage) {
    // Comes first because it sets the time the new application starts with, and because the old
    // one must be gone before another is built.
    quit();
    config.documentsFolder = documents.path();
    config.stageSize = stage.value_or(defaultStage());
    game = std::make_unique<Application>(config, now_);
    services.attach();
}

void Journey::launchInstalled(std::optional<Size> stage) {
    launch(stage);
    game->install();
}

void Journey::passTitle() {
    game->tapText("화면을 터치해주세요.");
    EXPECT_TRUE(game->runUntil([] { return !ZoGlobals::sv->presentSceneAs<LoadingScene>(); }));
}

int Journey::startInLobby(std::optional<Size> stage) {
    // An id of 0 means that the player is not registered yet. A second call in the same test keeps
    // the member.
    const int wid = server().widOf(1) != 0 ? server().widOf(1) : server().registerPlayer(1);
    launchInstalled(stage);
    game->markLastRanksSeen();
    passTitle();
    EXPECT_TRUE(
        game->runUntil([&] { return server().game().channelOf(wid) != 0 && !ZoGlobals::sv->isLoading; }));
    game->step();
    return wid;
}

void Journey::expectBalances() {
    game->step(2);
    EXPECT_THAT(game->texts(),
                testing::IsSupersetOf({groupDigits(account().coins), groupDigits(account().gems)}));
}

void Journey::expectBox(const std::string& text, const std::string& button) {
    ASSERT_TRUE(game->runUntil([&] { return game->findText(text).has_value(); }))
        << text << " is not among " << testing::PrintToString(game->texts());
    game->tapText(button);
    game->step();
}

void Journey::quit() {
    // The destructor calls this too, so it may find the game already gone or never launched.
    if (!game) return;
    game->expectNothingAmiss();
    now_ = game->clock().now();
    game.reset();
}

}  // namespace brakkon::test
