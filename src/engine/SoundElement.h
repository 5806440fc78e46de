// One sound file. It remembers only its latest playback; earlier ones play on to their end. A file that
// could not be loaded is silent.
#pragma once

#include <memory>
#include <string>

#include "engine/Resource.h"
#include "platform/Audio.h"

namespace brakkon {

class SoundElement : public Resource {
public:
    explicit SoundElement(const std::string& url, Source source = Source::Storage);

    void play(int vol = 0, int num = 0);
    void playMusic(int vol = 0);
    // Acts only on an element of that kind.
    void volume(bool ofMusic, int num = 0);
    void stop();

    const Channel* channel() const { return channel_.get(); }

    // Has been played as music.
    bool isMusic = false;

protected:
    bool read(const Bytes& file) override;
    void onDispose() override;

private:
    std::shared_ptr<Sound> sound_;
    std::shared_ptr<Channel> channel_;
};

}  // namespace brakkon
