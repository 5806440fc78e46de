/*
 * Runs the sprite and sound registries through batches of files and checks what they report. Files
 * are queued with push and started with load, and settle lets the outstanding work finish. The
 * fixture writes the progress and complete signals of both registries into one log, so a single
 * string shows their number and order. Texture counts and the list of missing files show what a
 * batch left behind.
 */
#include "EngineTest.h"
#include "engine/SoundElement.h"
#include "engine/SoundManager.h"
#include "engine/SpriteManager.h"
#include "platform/Gpu.h"

namespace brakkon::test {
namespace {

struct Registries : EngineTest {
    Registries() {
        for (ResourceRegistry* registry : std::initializer_list<ResourceRegistry*>{&sprites, &sounds}) {
            registry->progress.connect(&owner, [this](int done) { log += std::to_string(done) + ' '; });
            registry->complete.connect(&owner, [this] { log += "complete "; });
        }
    }

    static void pushSprite(const std::string& key) {
        SpriteBuilder().picture({8, 8}, kRed).label("DEFAULT", {{.event = "End"}}).push(key);
    }

    SpriteManager& sprites = SpriteManager::getInstance();
    SoundManager& sounds = SoundManager::getInstance();
    std::string log;
};

TEST_F(Registries, AnEmptyBatchCompletesInsideLoad) {
    sprites.load();
    sounds.load();
    // There is no settle() here: an empty batch must report progress 1 and completion before load
    // returns.
    EXPECT_EQ(log, "1 complete 1 complete ");
}

TEST_F(Registries, ALoadDuringABatchExtendsItAndAMissingFileCounts) {
    pushSprite("a");
    sprites.push("/elsewhere/a.spr");
    // The bare key and the path stand for the same sprite, so the second push adds nothing.
    EXPECT_EQ(sprites.length(), 1u);
    sprites.load();
    sprites.push("/absent.spr");
    sprites.load();
    EXPECT_EQ(sprites.length(), 0u);
    // While the file is outstanding the answer is true; once its load has failed, the same
    // question below gives false.
    EXPECT_TRUE(sprites.canSendEvent("absent", "DEFAULT", "End"));
    settle();

    sounds.push("/absent.mus");
    sounds.load();
    sounds.push("/a.spr");
    sounds.load();
    settle();
    sounds.play("/absent.mus");

    // Each registry reports one completion for two loads, because the second load joined the
    // running batch. Failed files count as progress too.
    EXPECT_EQ(log, "1 2 complete 1 2 complete ");
    EXPECT_TRUE(sprites.canSendEvent("a", "DEFAULT", "End"));
    EXPECT_FALSE(sprites.canSendEvent("absent", "DEFAULT", "End"));
    EXPECT_THAT(missing(), testing::ElementsAre("sound /a.spr", "sound /absent.mus", "sprite /absent.spr"));
}

TEST_F(Registries, ABatchEndsWhenItsFilesAreDisposedUnderIt) {
    const int textures = platform().gpu().textureCount();
    for (const char* key : {"loading", "waiting", "kept", "pending"}) pushSprite(key);
    // This one is dropped before load and two more while the batch runs, yet all four count, or
    // the batch would never complete. Only "kept" leaves a texture.
    sprites.dispose("/pending.spr");
    sprites.load();
    sprites.dispose("loading");
    sprites.dispose("waiting");
    settle();
    EXPECT_EQ(log, "1 2 3 4 complete ");
    EXPECT_EQ(platform().gpu().textureCount(), textures + 1);

    sprites.dispose("kept");
    EXPECT_EQ(platform().gpu().textureCount(), textures);
    // direct loads outside a batch: the texture comes back, but the log must not grow.
    sprites.direct("/kept.spr");
    settle();
    EXPECT_EQ(platform().gpu().textureCount(), textures + 1);
    EXPECT_EQ(log, "1 2 3 4 complete ");
}

TEST_F(Registries, EachSwitchSilencesItsOwnKindWithoutStoppingIt) {
    installResources();
    sounds.push(SoundManager::kLobbyMusic);
    sounds.push(SoundManager::kButtonSound);
    loadPushed();
    // Switched off before it starts, the music still gets a channel, at volume 0. That is why
    // switching it on later needs only a volume change.
    sounds.setIsBgm(false);
    sounds.playMusic();
    sounds.play(SoundManager::kButtonSound);
    const Channel* music = sounds.element(SoundManager::kLobbyMusic)->channel();
    const Channel* effect = sounds.element(SoundManager::kButtonSound)->channel();
    ASSERT_TRUE(music && effect);
    EXPECT_EQ(music->volume(), 0);
    EXPECT_EQ(effect->volume(), 1);

    sounds.setIsBgm(true);
    sounds.setIsEffect(false);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->volume(), 1);
    EXPECT_EQ(effect->volume(), 0);

    sounds.dispose();
    sounds.playMusic();
    EXPECT_THAT(missing(), testing::ElementsAre("sound Campaign_cp1"));
}

}  // namespace
}  // namespace brakkon::test
