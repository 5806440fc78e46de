#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/PopUp.h"
#include "engine/URLs.h"
#include "engine/download/StorageDownloadManager.h"
#include "platform/Files.h"
#include "support/HttpServer.h"
#include "support/ViewHarness.h"
#include "support/ZipBuilder.h"

namespace brakkon::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

constexpr const char* kArchive = "/ZIP/ETC1.ZIP";
constexpr const char* kList = "/ETC1/config.xml";
constexpr const char* kRetryText = "네트워크 상태가 좋지 않습니다\n 다시 시도하시겠습니까?";
constexpr const char* kStorageText = "SD카드에 접근할\n 수 없습니다.";

struct Download : testing::Test, WithHttpServer, ViewHarness {
    Download() : ViewHarness({.settings = {.cpu = "arm", .resourceServer = server.address("/")}}) {}

    // Lists and serves files whose content is their own name.
    void offer(const std::vector<std::string>& names) {
        std::string files;
        for (const std::string& name : names) {
            files += fmt::format(R"(<file name="{}" size="{}"/>)", name, name.size());
            server.answers["/ETC1/" + name] = {name};
        }
        server.answers[kList] = {"<c><versionNumber>1&amp;2</versionNumber><filelist>" + files +
                                 "</filelist></c>"};
    }

    void start() {
        manager->initialised.connect(&owner, [this] {
            EXPECT_FALSE(manager->checkConfig());
            manager->load();
        });
        manager->progress.connect(&owner,
                                  [this](double done, double all) { progress.emplace_back(done, all); });
        manager->complete.connect(&owner, [this] { ++completions; });
        manager->init();
        step();
    }

    // Presses the one popup's button, once the popup says that.
    void answer(const char* text) {
        ASSERT_TRUE(runUntil([&] { return findText(text).has_value(); }));
        EXPECT_EQ(view->getScenes().size(), 1u);
        EXPECT_EQ(completions, 0);
        const Ref<PopUp> popup = dynamic_cast<PopUp*>(view->getScenes()[0].get());
        popup->dispose();
        popup->result.emit(PopUp::YES);
        step();
    }

    void store(const std::string& name, std::string_view content) {
        files::replace(folder / name, asBytes(content));
    }
    std::string stored(const std::string& name) const {
        return std::string(asText(files::read(folder / name).value_or(Bytes())));
    }

    const files::Path folder = URLs::SDCARD();
    Serving serving{server};
    const Ref<StorageDownloadManager> manager = make<StorageDownloadManager>();
    Owner owner;
    std::vector<std::pair<double, double>> progress;
    int completions = 0;
};

TEST_F(Download, AFirstStartUnpacksTheArchiveAndFetchesOnlyWhatDiffers) {
    const std::string archive = zipOf({{"empty/"}, {"ui/same", "ui/same"}, {"stale", "old"}});
    server.answers[kArchive] = {archive};
    offer({"ui/same", "stale"});
    start();
    EXPECT_THAT(server.paths(), ElementsAre(kArchive, kList, "/ETC1/stale"));
    EXPECT_THAT(progress, ElementsAre(Pair(archive.size(), archive.size()), Pair(1, 2), Pair(2, 2)));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stored("stale"), "stale");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "empty"));
    EXPECT_EQ(stored("config.xml"),
              "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n<config>\r\n"
              "<versionNumber>1&amp;2</versionNumber>\r\n<complete>true</complete>\r\n</config>\r\n");
}

TEST_F(Download, ALaterStartTrustsNoFlagAndKeepsFiveInFlight) {
    store("config.xml", "<config><versionNumber>1&amp;2</versionNumber><complete>true</complete></config>");
    const std::vector<std::string> names{"a", "b", "c", "d", "e", "f", "deep/er/g"};
    offer(names);
    for (const std::string& name : names) server.answers["/ETC1/" + name].isHeld = true;
    start();
    EXPECT_EQ(server.requests.size(), 1 + 5u);
    EXPECT_THAT(stored("config.xml"), HasSubstr("false"));

    server.answers["/ETC1/c"].isHeld = false;
    step();
    EXPECT_EQ(server.paths().back(), "/ETC1/f");
    offer(names);
    step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stored("deep/er/g"), "deep/er/g");
}

TEST_F(Download, AMalformedConfigurationAndAnEmptyListAreNoObstacle) {
    store("config.xml", "<config><versionNum");
    offer({});
    start();
    EXPECT_THAT(server.paths(), ElementsAre(kList));
    EXPECT_EQ(completions, 1);
}

TEST_F(Download, ABadOrHostileArchiveOrListIsAskedForAgain) {
    const std::string sound = zipOf({{"a", "a"}});
    start();
    for (const HttpServer::Answer& next : std::vector<HttpServer::Answer>{{"<html>"},
                                                                          {.body = sound, .isCutOff = true},
                                                                          {zipOf({{"../escaped", "x"}})},
                                                                          {zipOf({{"link", "..", true}})},
                                                                          {sound}}) {
        server.answers[kArchive] = next;
        answer(kRetryText);
    }
    for (const char* next : {"<c><filelist>", "<html>Sorry</html>"}) {
        server.answers[kList] = {next};
        answer(kRetryText);
    }
    for (const char* name : {"a/../../escaped", "a"}) {
        offer({name});
        answer(kRetryText);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(files::size(folder / "../escaped") || files::size(folder / "link"));
}

TEST_F(Download, FailingFilesAreTriedThreeTimesAndThenShareOnePopup) {
    store("config.xml", "");
    const std::vector<std::string> names{"cut", "short", "refused"};
    offer(names);
    server.answers["/ETC1/cut"].isCutOff = true;
    server.answers["/ETC1/short"].body = "s";
    server.answers["/ETC1/refused"].status = 500;
    start();
    EXPECT_EQ(server.requests.size(), 1 + 3u);
    advance(10s);
    EXPECT_EQ(server.requests.size(), 1 + 9u);
    for (const std::string& name : names) EXPECT_FALSE(files::size(folder / name));

    offer(names);
    answer(kRetryText);
    EXPECT_EQ(completions, 1);
}

TEST_F(Download, AFileThatCannotBeWrittenEndsTheApplication) {
    store("config.xml", "");
    store("blocked", "a file where a folder should be");
    offer({"blocked/a", "blocked/b", "c"});
    start();
    answer(kStorageText);
    EXPECT_EQ(platform().loop().exitCode(), 0);
    EXPECT_THAT(stored("config.xml"), HasSubstr("false"));
}

}  // namespace
}  // namespace brakkon::test
