/*
 * Decodes silent MP3 data made on the spot, plays it and checks what the returned channels say
 * about themselves: with no usable device, after being stopped twice and after the player is gone.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/Audio.h"

namespace brakkon {
namespace {

constexpr int kForever = 1'000'000;

// Frames of 26 ms at 128 kbit/s that hold nothing but their header.
Bytes silence(int frames) {
    Bytes frame{0xFF, 0xFB, 0x90, 0x00};
    // A frame's 1152 samples at 44.1 kHz last 26.1 ms, which at 128 kbit/s is 417.96 bytes, cut to
    // 417.
    frame.resize(417);
    Bytes mp3;
    while (frames-- > 0) mp3.insert(mp3.end(), frame.begin(), frame.end());
    return mp3;
}

TEST(Audio, WithoutADeviceEverythingStillWorks) {
    // Set before the player is built, since SDL chooses its driver when audio is opened.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    Audio audio(true);
    EXPECT_FALSE(audio.decode({}));
    EXPECT_FALSE(audio.decode({'R', 'I', 'F', 'F'}));

    // An effect, and two tunes, of which only one can be streamed.
    std::vector<std::shared_ptr<Channel>> channels;
    for (const int frames : {10, 400, 400})
        channels.push_back(audio.play(audio.decode(silence(frames)), kForever, 1));
    for (const auto& channel : channels) {
        ASSERT_TRUE(channel && channel->isPlaying());
        channel->stop();
        EXPECT_FALSE(channel->isPlaying());
    }
}

TEST(Audio, AChannelThatHasEndedHasNoSayOverItsSuccessor) {
    // Outlives the player, so that the last check asks a channel whose player is destroyed.
    std::shared_ptr<Channel> second;
    {
        Audio audio(false);
        const auto sound = audio.decode(silence(10));
        const auto first = audio.play(sound, kForever, 1);
        first->stop();
        second = audio.play(sound, kForever, 1);
        first->stop();
        EXPECT_FALSE(first->isPlaying());
        EXPECT_TRUE(second->isPlaying());

        int more = 0;
        while (more < 100 && audio.play(sound, kForever, 1)) ++more;
        EXPECT_LT(more, 100);
    }
    EXPECT_FALSE(second->isPlaying());
}

}  // namespace
}  // namespace brakkon
