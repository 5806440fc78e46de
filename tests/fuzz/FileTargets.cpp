// What the resource server sends: sprite files, the first-install archive and the file list.

#include <cstdlib>
#include <filesystem>

#include "Target.h"
#include "engine/Button.h"
#include "engine/SpriteManager.h"
#include "engine/URLs.h"
#include "engine/download/StorageDownloadManager.h"
#include "platform/Files.h"
#include "support/HttpServer.h"
#include "support/Pictures.h"
#include "support/SpriteBuilder.h"
#include "support/ViewHarness.h"
#include "support/ZipBuilder.h"

namespace brakkon::test {
namespace {

Bytes bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Puts each input into storage as a sprite file, has the manager load it, and draws it as a button
// under each label found. The private base supplies the view and the storage folder.
class SpriteTarget : public Target, ViewHarness {
    std::vector<Bytes> seeds() const override {
        const auto labelled = [](SpriteBuilder file) {
            return file.label("DEFAULT", {{.delay = 2, .event = "End"}, {.x = -3, .flipY = true}})
                .label("OVER", {});
        };
        const SpriteBuilder picture = labelled(SpriteBuilder().picture({3, 2}, 0x80402010));
        // DXT1 stores each 4 by 4 block in 8 bytes, so the 8 by 8 picture takes four blocks, which
        // are the 32 bytes here.
        Bytes dxt1(7 + 32 + 3 * 8);
        dxt1[6] = 2;
        std::vector<Bytes> seeds{picture.bytes(), picture.bytes(true),
                                 labelled(SpriteBuilder().block({8, 8}, dxt1)).bytes()};
        // The spoilt pictures are wrapped in a well-formed sprite file, so that the reader gets as
        // far as the picture before it meets the damage.
        for (const auto& [what, spoilt] : spoiltPictures())
            seeds.push_back(labelled(SpriteBuilder().pictureFile(spoilt)).bytes());
        return seeds;
    }

    void run(ByteView input) override {
        SpriteManager& sprites = SpriteManager::getInstance();
        files::replace(URLs::SDCARD() + "/input.spr", input);
        sprites.direct("/input.spr");
        // The file has to be loaded before a button is made from it, since the button finds the
        // sprite by the name "input".
        settle();

        const auto button = make<Button>("input");
        button->renderAll(*view);
        button->setMask({0, 1, 2, 2}, MaskType::MASK_TYPE_V);
        for (const std::string& label : sprites.getLabels(*button)) {
            button->label = label;
            // One render would show only how a label begins; more of them let it move on from its
            // first frame, which the seeds hold with a delay of 2.
            for (int step = 0; step < 3; ++step) button->render(*view);
            button->hitTest(1, 1);
        }
        // The next input uses the same name, so this button goes, and a step passes, before
        // another file is loaded under it.
        button->dispose(true);
        step();
    }
};

// An input that starts with "<" is the file list; any other is the archive.
class DownloadTarget : public Target, WithHttpServer, ViewHarness {
public:
    // WithHttpServer is the earlier base, so the server already exists when its address is put
    // into the harness's settings.
    DownloadTarget() : ViewHarness({.settings = {.cpu = "x86", .resourceServer = server.address("/")}}) {}

private:
    // Beside a good list and a good archive, the seeds aim at what the checks in run() guard:
    // names that lead out of the folder, the player's own option.xml and receipt, and names such
    // as x and x/y, where one path would have to be both a file and a folder.
    std::vector<Bytes> seeds() const override {
        return {
            bytesOf(kList),
            bytesOf(archive_),
            bytesOf(zipOf({{"../out", "x"}, {"link", "/", true}})),
            bytesOf(zipOf({{"ui/a.spr", "a"}, {"option.xml", "{}"}, {"receipts/7.json", "{}"}})),
            bytesOf(
                zipOf({{"config.xml/"}, {"x", "x"}, {"x/y", "y"}, {".", ""}, {std::string(250, 'n'), ""}})),
            bytesOf(zipWithDamagedEntry({{"ui/a.spr", "a"}, {"ui/c.spr", std::string(100, 'c')}}, 1)),
            bytesOf(withStatedSize(zipOfOverlapping(2, 1 << 16), 1)),
            bytesOf(
                R"(<c><versionNumber>2</versionNumber><filelist><file name="receipts/7.json" size="1"/>)"
                R"(<file name="./option.xml" size="1"/><file name="x" size="1"/><file name="x/y" size="1"/>)"
                R"(<file name="ui/" size="1"/></filelist></c>)")};
    }

    void run(ByteView input) override {
        const std::string text(asText(input));
        const bool isList = text.starts_with('<');
        server.requests.clear();
        // Only one side is hostile at a time: a fuzzed list is served with the good archive, and a
        // fuzzed archive with the good list. That list names ui/b.spr, which the good archive
        // lacks, so the file has an answer of its own.
        server.answers = {{"/ZIP/IMAGE.ZIP", {isList ? archive_ : text}},
                          {"/IMAGE/config.xml", {isList ? text : kList}},
                          {"/IMAGE/ui/b.spr", {"bb"}}};

        // These are written anew for each input, because the whole storage folder is removed at
        // the end of the run.
        for (const auto& [name, content] : kPlayersFiles)
            files::replace(URLs::SDCARD() + name, asBytes(content));

        const auto download = make<StorageDownloadManager>();
        // Connected before init(), so that the signal cannot pass unheard and leave load()
        // uncalled.
        download->initialised.connect(download.get(), &StorageDownloadManager::load);
        download->init();
        step();
        download->dispose();
        view->removeScene<IDisplayLayer>();

        // Nothing may have touched what the player keeps there, nor been written beside the storage folder.
        for (const auto& [name, content] : kPlayersFiles) {
            if (files::read(URLs::SDCARD() + name) != bytesOf(content)) std::abort();
        }
        std::filesystem::remove_all(URLs::SDCARD());
        // The storage folder is gone by now, so whatever is left here was written outside it.
        // Aborting is what makes libFuzzer report the input.
        if (!std::filesystem::is_empty(platform().documentsFolder())) std::abort();
    }

    static constexpr const char* kList =
        R"(<c><versionNumber>2</versionNumber><filelist><file name="ui/a.spr" size="1"/>)"
        R"(<file name="ui/b.spr" size="2"/></filelist></c>)";

    static constexpr std::pair<const char*, const char*> kPlayersFiles[] = {
        {"/option.xml", R"({"isBgm":false})"}, {"/receipts/7.json", R"({"wid":7})"}};

    const std::string archive_ = zipOf({{"ui/", ""}, {"ui/a.spr", "a"}});
    // Declared last, so serving ends before the archive and the server are destroyed.
    Serving serving_{server};
};

}  // namespace

std::unique_ptr<Target> spriteTarget() {
    return std::make_unique<SpriteTarget>();
}

std::unique_ptr<Target> downloadTarget() {
    return std::make_unique<DownloadTarget>();
}

}  // namespace brakkon::test
