#include "engine/SoundElement.h"

#include "platform/Platform.h"

namespace brakkon {
namespace {

constexpr int kMusicLoops = 999;

}  // namespace

SoundElement::SoundElement(const std::string& url, Source source) : Resource("sound", url, source) {}

bool SoundElement::read(const Bytes& file) {
    sound_ = platform().audio().decode(file);
    return sound_ != nullptr;
}

void SoundElement::play(int vol, int num) {
    if (!sound_) return;
    if (auto channel = platform().audio().play(sound_, num, vol)) channel_ = std::move(channel);
}

void SoundElement::playMusic(int vol) {
    play(vol, kMusicLoops);
    isMusic = true;
}

void SoundElement::volume(bool ofMusic, int num) {
    if (channel_ && isMusic == ofMusic) channel_->setVolume(num);
}

void SoundElement::stop() {
    if (const auto channel = std::exchange(channel_, nullptr)) channel->stop();
}

void SoundElement::onDispose() {
    stop();
    Resource::onDispose();
}

}  // namespace brakkon
