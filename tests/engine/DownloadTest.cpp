/*
 * Runs the download manager against a local HTTP server and a real storage folder, and checks the
 * requests, the progress, the popups and the files that remain. A test sets the server's answers
 * and fills storage, then start() connects the signals and runs the manager until it completes or
 * asks; answer() presses the popup's button and lets it try again. A configuration file in storage
 * decides the path: without one the archive is fetched before the list, with one the list comes
 * first. Each test gathers the outcome in progress and completions, which startAgain() clears.
 */
#include <filesystem>
#include <map>
#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/XmlNode.h"
#include "engine/PopUp.h"
#include "engine/URLs.h"
#include "engine/download/Storage.h"
#include "engine/download/StorageDownloadManager.h"
#include "platform/Files.h"
#include "support/HttpServer.h"
#include "support/TempFolder.h"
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
// Placed in storage, this makes the next start a later one. Its version differs from the one that
// offer() lists.
constexpr const char* kConfig = "<config><versionNumber>1</versionNumber><complete>true</complete></config>";

struct Download : testing::Test, WithHttpServer, ViewHarness {
    // The server is a base class listed before ViewHarness, so it already exists when its address
    // is taken for the settings.
    Download() : ViewHarness({.settings = {.cpu = "arm", .resourceServer = server.address("/")}}) {}

    // Lists and serves files whose content is their own name.
    void offer(const std::vector<std::string>& names) {
        std::string files;
        for (const std::string& name : names) {
            // The stated size is the length of the name, which is also the content: "stale" is
            // listed with 5 bytes and served with 5.
            files += fmt::format(R"(<file name="{}" size="{}"/>)", name, name.size());
            // Replaces the whole answer, so a hold, a cut or an error status that a test had set
            // is gone. Tests offer the same names again to let a stuck download finish.
            server.answers["/ETC1/" + name] = {name};
        }
        // The version holds an escaped ampersand, to show that it is unescaped on reading and
        // escaped again on writing.
        server.answers[kList] = {"<c><versionNumber>1&amp;2</versionNumber><filelist>" + files +
                                 "</filelist></c>"};
    }

    // A fresh run, as a later start of the game makes it.
    void startAgain() {
        // Storage and the server's answers stay as they are; only the run's own records are
        // cleared, so that server.paths() afterwards shows the new run alone.
        manager->dispose();
        manager = make<StorageDownloadManager>();
        server.requests.clear();
        progress.clear();
        completions = 0;
        start();
    }

    void start() {
        // All handlers are connected before init(), which sets the run going. The load starts from
        // the initialised signal, and checkConfig() must be false at every start, even when
        // storage says that the set is complete.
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

    // Whether the one popup says that, and nothing has completed.
    bool asks(const char* text) {
        // Waits for the text to appear. A second scene fails the check, so several failures at
        // once must share one popup.
        return runUntil([&] { return findText(text).has_value(); }) && view->getScenes().size() == 1 &&
               completions == 0;
    }

    // Presses the one popup's button, once the popup says that.
    void answer(const char* text) {
        // When this fails it leaves answer() but not the test, so the test's later expectations
        // are still evaluated.
        ASSERT_TRUE(asks(text));
        // The reference keeps the popup alive after dispose(), so that its result can still be
        // sent.
        const Ref<PopUp> popup = dynamic_cast<PopUp*>(view->getScenes()[0].get());
        popup->dispose();
        popup->result.emit(PopUp::YES);
        step();
    }

    // A final "/" makes a folder.
    void store(const std::string& name, std::string_view content) {
        if (name.ends_with('/')) {
            files::createFolders(folder / name);
        } else {
            files::replace(folder / name, asBytes(content));
        }
    }
    // What the player keeps beside the downloaded set.
    void storePlayersFiles() {
        for (const auto& [name, content] : kPlayersFiles) store(name, content);
    }
    // Compares contents, not mere presence, so a player's file that was overwritten is found as
    // well as one that was removed.
    void expectPlayersFilesKept() const {
        for (const auto& [name, content] : kPlayersFiles) EXPECT_EQ(stored(name), content) << name;
    }
    // Every path in storage, a folder with a final "/", and every file's content.
    std::map<std::string, std::string> tree() const {
        std::map<std::string, std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string name = entry.path().lexically_relative(folder).string();
            if (entry.is_directory()) {
                // Indexing alone adds the folder, with an empty text as its content: "receipts/"
                // maps to "".
                paths[name + '/'];
            } else {
                paths[name] = stored(name);
            }
        }
        return paths;
    }
    // A missing file reads as empty. As offered files contain their own names, comparing with the
    // name catches both.
    std::string stored(const std::string& name) const {
        return std::string(asText(files::read(folder / name).value_or(Bytes())));
    }

    const files::Path folder = URLs::SDCARD();
    // Stored before each row of the two tables below; a set that names one of these must be
    // refused.
    static constexpr std::pair<const char*, const char*> kPlayersFiles[] = {
        {"option.xml", R"({"isAgreementRead":true})"}, {"receipts/7.json", R"({"wid":7})"}};

    // Declared before the manager, so it is set up first and destroyed after it.
    Serving serving{server};
    Ref<StorageDownloadManager> manager = make<StorageDownloadManager>();
    Owner owner;
    std::vector<std::pair<double, double>> progress;
    int completions = 0;
};

TEST_F(Download, AFirstStartUnpacksTheArchiveAndFetchesOnlyWhatDiffers) {
    // One entry of each kind: an empty folder, a file that already matches the list, and one of 3
    // bytes where the list states 5.
    const std::string archive = zipOf({{"empty/"}, {"ui/same", "ui/same"}, {"stale", "old"}});
    server.answers[kArchive] = {archive};
    offer({"ui/same", "stale"});
    start();
    // "ui/same" is not requested, because the archive has already put it in place.
    EXPECT_THAT(server.paths(), ElementsAre(kArchive, kList, "/ETC1/stale"));
    // The archive's progress is in bytes and the list's in files: the matching file makes 1 of 2,
    // the fetched one 2 of 2.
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
    // Held answers keep the downloads open, so the number of requests shows how many run side by
    // side.
    for (const std::string& name : names) server.answers["/ETC1/" + name].isHeld = true;
    start();
    // One request for the list and five for files; the other two names wait.
    EXPECT_EQ(server.requests.size(), 1 + 5u);
    // The stored flag was "true" and must be turned to "false" while files are still outstanding,
    // so that a run broken off here does not look complete.
    EXPECT_THAT(stored("config.xml"), HasSubstr("false"));

    // One finished download frees one place, which goes to the next name in the list, "f".
    server.answers["/ETC1/c"].isHeld = false;
    step();
    EXPECT_EQ(server.paths().back(), "/ETC1/f");
    // Serves the names again without the hold, which lets the rest finish.
    offer(names);
    step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stored("deep/er/g"), "deep/er/g");
}

TEST_F(Download, AMalformedConfigurationAndAnEmptyListAreNoObstacle) {
    // The file's presence is enough to make this a later start, although it cannot be parsed: no
    // archive is requested.
    store("config.xml", "<config><versionNum");
    // With nothing listed, the run completes without a file request.
    offer({});
    start();
    EXPECT_THAT(server.paths(), ElementsAre(kList));
    EXPECT_EQ(completions, 1);
}

TEST_F(Download, ABadOrHostileArchiveOrListIsAskedForAgain) {
    const std::string sound = zipOf({{"a", "a"}});
    // Nothing has been set up for the archive yet, so the first request already fails and opens
    // the first popup.
    start();
    // Each answer() deals with the popup that the answer before it caused, so the checks lag one
    // step behind. The cut-off archive, for instance, is proved bad when the next round finds a
    // popup.
    for (const HttpServer::Answer& next : std::vector<HttpServer::Answer>{{"<html>"},
                                                                          {.body = sound, .isCutOff = true},
                                                                          {zipOf({{"../escaped", "x"}})},
                                                                          {zipOf({{"link", "..", true}})},
                                                                          {sound}}) {
        server.answers[kArchive] = next;
        answer(kRetryText);
    }
    // The popup met first here comes from the list, which had no answer when the good archive was
    // taken.
    for (const char* next : {"<c><filelist>", "<html>Sorry</html>"}) {
        server.answers[kList] = {next};
        answer(kRetryText);
    }
    // The name that climbs out of the folder is refused; "a" is then accepted and ends the run.
    for (const char* name : {"a/../../escaped", "a"}) {
        offer({name});
        answer(kRetryText);
    }
    EXPECT_EQ(completions, 1);
    // Neither the entry that points above the storage folder nor the link may have been written.
    EXPECT_FALSE(files::size(folder / "../escaped") || files::size(folder / "link"));
}

TEST_F(Download, FailingFilesAreTriedThreeTimesAndThenShareOnePopup) {
    // An empty configuration serves merely to skip the archive.
    store("config.xml", "");
    const std::vector<std::string> names{"cut", "short", "refused"};
    offer(names);
    // Three ways to fail: a body that breaks off, one of 1 byte where the list states 5, and an
    // error status.
    server.answers["/ETC1/cut"].isCutOff = true;
    server.answers["/ETC1/short"].body = "s";
    server.answers["/ETC1/refused"].status = 500;
    start();
    EXPECT_EQ(server.requests.size(), 1 + 3u);
    // The second and third tries wait for time to pass, so the clock has to be moved on: 3 files
    // with 3 tries each make 9 requests.
    advance(10s);
    EXPECT_EQ(server.requests.size(), 1 + 9u);
    // A failed download must leave nothing under the file's name.
    for (const std::string& name : names) EXPECT_FALSE(files::size(folder / name));

    offer(names);
    answer(kRetryText);
    EXPECT_EQ(completions, 1);
}

// What an earlier set, or an earlier version of the set, has left where the new one goes.
TEST_F(Download, WhatStandsInTheWayIsReplaced) {
    const struct {
        const char* name;
        std::vector<std::string> left;
        // A first start; without it, a later one.
        std::optional<std::string> archive;
        std::vector<std::string> listed;
        // Links left in storage, by name and the path that each points to.
        std::vector<std::pair<std::string, std::string>> links{};
    } rows[] = {
        {"a folder where the configuration belongs",
         {"config.xml/", "config.xml/x"},
         zipOf({{"a", "a"}}),
         {"a"}},
        {"a file where the archive makes a folder", {"x"}, zipOf({{"x/"}, {"x/a", "x/a"}}), {"x/a"}},
        {"a file where the archive needs a folder", {"x"}, zipOf({{"x/a", "x/a"}}), {"x/a"}},
        {"a folder where the archive puts a file", {"x/a"}, zipOf({{"x", "x"}}), {"x"}},
        {"a file where the list needs a folder", {"x"}, {}, {"x/a"}},
        {"a folder where the list puts a file", {"x/a/b"}, {}, {"x"}},
        {"a link to the receipts where the list needs a folder", {}, {}, {"x/7.json"}, {{"x", "receipts"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears what the row before left; the folder comes back with the first file that is
        // stored.
        std::filesystem::remove_all(folder);
        storePlayersFiles();
        for (const std::string& name : row.left) store(name, "left");
        // If the link were followed instead of replaced, "x/7.json" would be written over the
        // player's own receipt, and the last check of the row would find it changed.
        for (const auto& [name, target] : row.links)
            std::filesystem::create_symlink(folder / target, folder / name);
        // Leaving out the configuration makes a first start, which takes the archive; writing it
        // makes a later one, which goes straight to the list.
        if (row.archive) {
            server.answers[kArchive] = {*row.archive};
        } else {
            store("config.xml", kConfig);
        }
        offer(row.listed);
        startAgain();
        EXPECT_EQ(completions, 1);
        for (const std::string& name : row.listed) EXPECT_EQ(stored(name), name);
        EXPECT_THAT(stored("config.xml"), HasSubstr("true"));
        expectPlayersFilesKept();

        // Nothing stands in the way of the start after it.
        startAgain();
        // Everything now matches the list, so nothing but the list is requested.
        EXPECT_THAT(server.paths(), ElementsAre(kList));
        EXPECT_EQ(completions, 1);
    }
}

// Each is refused and leaves storage as it was, having written nothing or taken away what it wrote; the
// honest set after it is taken.
TEST_F(Download, ANameThatCannotBeWrittenOrIsThePlayersIsAskedForAgain) {
    const std::string tooLong(250, 'n');
    // Rows with an archive leave the list empty and those with a list leave the archive empty; the
    // loop below picks the kind of start by that.
    const struct {
        const char* name;
        // A first start; without it, a later one with this list.
        std::optional<std::string> archive;
        std::vector<std::string> listed;
    } rows[] = {
        {"an entry named \".\"", zipOf({{"a", "a"}, {".", "x"}})},
        {"an entry with a name too long", zipOf({{"a/" + tooLong, "x"}})},
        {"a file and a folder of one name", zipOf({{"x", "x"}, {"x/y", "y"}})},
        {"a folder and a file of one name but for capitals", zipOf({{"X/"}, {"x", "x"}})},
        {"the options", zipOf({{"a", "a"}, {"option.xml", "{}"}})},
        {"a folder in place of the options", zipOf({{"option.xml/"}})},
        {"a receipt", zipOf({{"receipts/7.json", "{}"}})},
        {"the receipts' folder in capitals", zipOf({{"RECEIPTS/"}})},
        // Storage that ignores case by Unicode's rules takes each of these for the player's.
        {"the receipts' folder with a long s", zipOf({{"receipt\u017F/"}})},
        {"a receipt in capitals with a long s", zipOf({{"RECEIPT\u017F/7.json", "{}"}})},
        {"a folder and a file of one name but for a Kelvin sign", zipOf({{"\u212A/"}, {"k", "x"}})},
        {"a folder and a file of one name but for a sharp s", zipOf({{"STRASSE/"}, {"stra\u00DFe", "x"}})},
        // So do storages that fold compatibility forms, drop what is not drawn, take the dotless i for an I
        // or drop the dots and spaces at a name's end.
        {"the options in full width", zipOf({{"\uFF4F\uFF50\uFF54\uFF49\uFF4F\uFF4E.xml", "{}"}})},
        {"the options with a soft hyphen", zipOf({{"op\u00ADtion.xml", "{}"}})},
        {"the options with a variation selector", zipOf({{"option.xml\uFE0F", "{}"}})},
        {"a receipt with a zero-width space", zipOf({{"receipts\u200B/7.json", "{}"}})},
        {"the receipts' folder with a dotless i", zipOf({{"RECE\u0131PTS/"}})},
        {"the receipts' folder with a dotted capital I", zipOf({{"RECE\u0130PTS/"}})},
        {"the receipts' folder with final spaces and dots", zipOf({{"receipts . /"}})},
        {"a folder of nothing but a zero-width joiner", zipOf({{"\u200D/a", "a"}})},
        {"a folder and a file of one name but for full width", zipOf({{"\uFF21/"}, {"a", "x"}})},
        {"a folder and a file of one name but for a final dot", zipOf({{"a./"}, {"A", "x"}})},
        {"a damaged entry after a whole one",
         zipWithDamagedEntry({{"a", "a"}, {"b", std::string(1000, 'b')}}, 1)},
        {"seventeen names for one stream", zipOfOverlapping(17, storage::kLargestFile)},
        {"an entry that gives more than it states",
         withStatedSize(zipOf({{"a", std::string(100'000, 'a')}}), 10)},
        {"names for one stream that each state a byte", withStatedSize(zipOfOverlapping(2, 1 << 20), 1)},
        {"a folder in place of the configuration", zipOf({{"config.xml/"}, {"config.xml/a", "a"}})},
        {"a listed file named \".\"", {}, {"a", "."}},
        {"a listed folder", {}, {"a/"}},
        {"a listed name too long", {}, {tooLong}},
        {"a listed file and folder of one name", {}, {"x", "x/y"}},
        {"a listed file inside the configuration", {}, {"config.xml/a"}},
        {"a listed receipt", {}, {"receipts/7.json"}},
        {"a listed receipt in capitals", {}, {"RECEIPTS/7.json"}},
        {"a listed receipt with a long s", {}, {"receipt\u017F/7.json"}},
        {"a listed file and folder of one name but for a long s", {}, {"\u017F", "S/a"}},
        {"the options by a plain way round", {}, {"./option.xml"}},
        {"a listed receipt in full width", {}, {"\uFF52\uFF45\uFF43\uFF45\uFF49\uFF50\uFF54\uFF53/7.json"}},
        {"listed options with a word joiner", {}, {"option\u2060.xml"}},
        {"listed options with a final space", {}, {"option.xml "}},
        {"a listed file in a folder of three dots", {}, {".../a"}},
        {"a listed file and folder of one name but for a soft hyphen", {}, {"a\u00AD", "a/b"}},
        // Several of these ways in one name, and characters that fold to more than one.
        {"listed options in full-width capitals",
         {},
         {"\uFF2F\uFF30\uFF34\uFF29\uFF2F\uFF2E.\uFF38\uFF2D\uFF2C"}},
        {"a listed draft of the options in full width",
         {},
         {"\uFF2F\uFF30\uFF34\uFF29\uFF2F\uFF2E\uFF0E\uFF38\uFF2D\uFF2C\uFF0E1.part"}},
        {"a listed receipt with a dot above its i", {}, {"RECEI\u0307PTS/7.json"}},
        {"listed options whose ml is one square sign", {}, {"option.x\u3396"}},
        {"listed options ending in a space, a dot and a soft hyphen", {}, {"option.xml .\u00AD"}},
        {"listed options ending in an ideographic space", {}, {"option.xml\u3000"}},
        {"a listed receipt behind a zero-width space and a backslash", {}, {"Receipts\u200B\\7.json"}},
        {"a listed file in a folder of a two-dot leader", {}, {"\u2025/a"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(folder);
        storePlayersFiles();
        if (row.archive) {
            server.answers[kArchive] = {*row.archive};
            // The list is an honest one, so a refusal can only come from the archive.
            offer({"a"});
        } else {
            store("config.xml", kConfig);
            offer(row.listed);
        }
        // Taken after the configuration is written, so its content counts too: on a refused list
        // the stored flag must still read "true", unlike during a download that has begun.
        const std::map<std::string, std::string> before = tree();
        startAgain();
        // Waits until the refusal is on the screen; comparing storage earlier could miss what is
        // written later. It stops the test at the first row that is not refused.
        ASSERT_TRUE(asks(kRetryText));
        EXPECT_EQ(tree(), before);

        // Used by the rows that begin with an archive; the others already have a configuration and
        // ask for the list alone.
        server.answers[kArchive] = {zipOf({{"a", "a"}})};
        offer({"a"});
        answer(kRetryText);
        EXPECT_EQ(completions, 1);
        expectPlayersFilesKept();
    }
}

// However strictly names are compared, the set that the game ships can still be written.
TEST_F(Download, TheShippedSetsNamesAreWritable) {
    const XmlNode list = XmlNode::parse(asText(files::read(buildFolder() / "resources/config.xml").value()));
    std::vector<std::string> names;
    for (const XmlNode& file : list.child("filelist").children("file")) names.push_back(file.text("name"));
    // Makes sure that the list was really read, since an empty one would prove nothing.
    ASSERT_GT(names.size(), 500u);
    // The names are judged together, because two that are fine alone may clash with each other.
    EXPECT_TRUE(storage::areWritable(names));
}

TEST_F(Download, StorageThatCannotBeWrittenEndsTheApplication) {
    store("config.xml", kConfig);
    offer({"a"});
    // Something outside the game takes the storage folder away.
    manager->initialised.connect(&owner, [this] {
        // A plain file now stands where the folder was, so nothing can be created below it. This
        // handler is connected before start() adds the one that calls load().
        std::filesystem::remove_all(folder);
        files::replace(folder, asBytes("a file"));
    });
    start();
    answer(kStorageText);
    // The exit code shows that pressing the button ended the application instead of starting
    // another try.
    EXPECT_EQ(platform().loop().exitCode(), 0);
}

}  // namespace
}  // namespace brakkon::test
