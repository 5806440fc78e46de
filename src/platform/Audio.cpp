/*
 * Opens an SDL_mixer device, decodes MP3 bytes and plays them on 32 mixing channels plus the one
 * music stream. The length of a sound decides whether decode unpacks it ahead, and whether play
 * tries the stream first. The mixer keeps the latest playback of each channel, so that a reused
 * channel is first taken away from its former holder. Each sound shares ownership of the device,
 * which therefore closes after the last sound is freed.
 */
#include "platform/Audio.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Numbers.h"
#include "platform/LeakCheck.h"
#include "platform/Owned.h"

namespace brakkon {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;
// The mixer's one stream counts as the channel after the last.
constexpr int kStream = kChannelCount;
// Anything longer is decoded while it plays: decoding it ahead would cost frames.
constexpr double kLongestEffectSeconds = 6;

class Device {
public:
    explicit Device(bool isAudible) {
        // The dummy driver steps in when sound is unwanted or the real device fails, so the mixer
        // still has a device to run on. The hint is reset afterwards so that it does not bind a
        // later start of SDL audio.
        if (!isAudible || !open()) {
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            open();
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        }
        Mix_AllocateChannels(kChannelCount);
    }
    Device(const Device&) = delete;

    ~Device() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    static bool open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        keepDriversLoaded();
        // With no changes allowed, no sound has to be resampled while it loads.
        if (Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples, nullptr, 0) == 0)
            return true;
        // Takes back the start above, because SDL chooses its driver when the subsystem starts,
        // and the second attempt needs a fresh choice.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
};

bool isBusy(int channel) {
    return channel == kStream ? Mix_PlayingMusic() : Mix_Playing(channel);
}

}  // namespace

class Sound {
public:
    Sound(std::shared_ptr<Device> device, Bytes mp3)
        : device_(std::move(device)),
          mp3_(std::move(mp3)),
          stream_(Mix_LoadMUSType_RW(reader(), MUS_MP3, 1)) {}

    Mix_Music* stream() const { return stream_.get(); }
    // Needs a stream: for null the mixer would answer for the music now playing, which is why
    // decode tests stream() first. An unknown length is negative and counts as short.
    bool isLong() const { return Mix_MusicDuration(stream()) > kLongestEffectSeconds; }

    // Decodes on the first call and keeps the result. Long sounds get here too, when play finds
    // the stream busy.
    Mix_Chunk* samples() {
        if (!samples_) samples_.reset(Mix_LoadWAV_RW(reader(), 1));
        return samples_.get();
    }

private:
    // Points into mp3_ without copying, so the bytes must stay unchanged while the stream is open.
    SDL_RWops* reader() const { return SDL_RWFromConstMem(mp3_.data(), static_cast<int>(mp3_.size())); }

    // The order matters, since members are destroyed from the last to the first: the samples and
    // the stream go before the bytes, and the device goes last.
    std::shared_ptr<Device> device_;
    Bytes mp3_;
    Owned<Mix_Music, Mix_FreeMusic> stream_;
    Owned<Mix_Chunk, Mix_FreeChunk> samples_;
};

namespace {

class Playback final : public Channel {
public:
    Playback(int channel, std::shared_ptr<Sound> sound) : channel_(channel), sound_(std::move(sound)) {}

    void setVolume(double volume) override {
        volume_ = volume;
        if (!sound_) return;
        // A volume of 0.5 becomes 64 of the mixer's 128, while volume() still gives back the
        // number as it was passed.
        const int level = toInt32(std::round(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
        channel_ == kStream ? Mix_VolumeMusic(level) : Mix_Volume(channel_, level);
    }

    double volume() const override { return volume_; }

    void stop() override {
        if (!sound_) return;
        channel_ == kStream ? Mix_HaltMusic() : Mix_HaltChannel(channel_);
        // Lets go of the channel number as well: without this, a late setVolume or stop would act
        // on the next sound there.
        sound_.reset();
    }

    bool isPlaying() const override { return sound_ && isBusy(channel_); }

private:
    int channel_;
    // Null once the channel is no longer this playback's.
    std::shared_ptr<Sound> sound_;
    double volume_ = 1;
};

}  // namespace

struct Audio::Mixer {
    // Callers may still hold playbacks, so these are stopped here, which also makes them release
    // their sounds and, through them, the device.
    ~Mixer() {
        for (const auto& playback : playbacks) {
            if (playback) playback->stop();
        }
    }

    std::shared_ptr<Device> device;
    std::array<std::shared_ptr<Playback>, kChannelCount + 1> playbacks;
};

Audio::Audio(bool isAudible) : mixer_(new Mixer{std::make_shared<Device>(isAudible)}) {}

Audio::~Audio() = default;

std::shared_ptr<Sound> Audio::decode(Bytes mp3) {
    if (mp3.empty()) return nullptr;
    const auto sound = std::make_shared<Sound>(mixer_->device, std::move(mp3));
    return sound->stream() && (sound->isLong() || sound->samples()) ? sound : nullptr;
}

std::shared_ptr<Channel> Audio::play(const std::shared_ptr<Sound>& sound, int loops, double volume) {
    if (!sound) return nullptr;
    // A long sound takes an ordinary channel when the stream is busy. The mixer answers -1 when
    // none is free.
    const int channel = sound->isLong() && !isBusy(kStream) ? kStream : Mix_GroupAvailable(-1);
    if (channel < 0) return nullptr;

    auto& playback = mixer_->playbacks[static_cast<std::size_t>(channel)];
    if (playback) playback->stop();
    playback = std::make_shared<Playback>(channel, sound);
    // A mixer channel keeps the volume of its former sound, so the new one is set before the
    // start.
    playback->setVolume(volume);
    // For loops = 3 the stream is given 3 and a channel 2; zero and negative counts play once.
    const int times = std::max(loops, 1);
    // A stream counts its plays, a channel its repeats.
    channel == kStream ? Mix_PlayMusic(sound->stream(), times)
                       : Mix_PlayChannel(channel, sound->samples(), times - 1);
    return playback;
}

}  // namespace brakkon
