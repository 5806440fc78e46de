// Plays and mixes MP3 sounds. Without an audio device everything works and nothing is heard.
#pragma once

#include <memory>

#include "base/Bytes.h"

namespace brakkon {

// A sound that is ready to play. It is kept alive for as long as it plays.
class Sound;

// One playback. Dropping the channel lets it play on to its end.
class Channel {
public:
    virtual ~Channel() = default;

    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

class Audio {
public:
    // A headless platform mixes into nothing.
    explicit Audio(bool isAudible);
    ~Audio();

    // Null when the data is no MP3.
    std::shared_ptr<Sound> decode(Bytes mp3);
    // Plays `loops` times, or once for 0, at a volume from 0 to 1. Null when every channel is taken.
    std::shared_ptr<Channel> play(const std::shared_ptr<Sound>& sound, int loops, double volume);

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace brakkon
