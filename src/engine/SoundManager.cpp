#include "engine/SoundManager.h"

#include "engine/ArrayUtil.h"
#include "engine/Debug.h"
#include "engine/Diagnostics.h"
#include "engine/SoundElement.h"

namespace brakkon {

void SoundManager::push(const std::string& url, Source source) {
    const std::string key = ArrayUtil::getFileName(url);
    if (!find(key)) addPending(key, make<SoundElement>(url, source));
}

void SoundManager::dispose(std::string_view name) {
    remove(ArrayUtil::getFileName(name));
}

void SoundManager::play(std::string_view url) {
    if (url.empty()) return;
    if (SoundElement* sound = wanted(ArrayUtil::getStem(url))) sound->play(effectVolume_);
}

void SoundManager::playMusic(std::string_view name) {
    if (SoundElement* sound = wanted(ArrayUtil::getFileName(name))) sound->playMusic(musicVolume_);
}

void SoundManager::stopMusic(std::string_view name) {
    if (SoundElement* sound = registered(ArrayUtil::getFileName(name))) sound->stop();
}

void SoundManager::setIsBgm(bool isOn) {
    musicVolume_ = isOn ? 1 : 0;
    applyVolume(true, musicVolume_);
}

void SoundManager::setIsEffect(bool isOn) {
    isEffect_ = isOn;
    effectVolume_ = isOn ? 1 : 0;
    applyVolume(false, effectVolume_);
}

void SoundManager::applyVolume(bool ofMusic, int volume) {
    for (const auto& [key, file] : files()) static_cast<SoundElement&>(*file).volume(ofMusic, volume);
}

const SoundElement* SoundManager::element(std::string_view name) const {
    return registered(ArrayUtil::getFileName(name));
}

SoundElement* SoundManager::registered(const std::string& key) const {
    return static_cast<SoundElement*>(find(key));
}

SoundElement* SoundManager::wanted(const std::string& key) const {
    SoundElement* sound = registered(key);
    if (!sound) Diagnostics::getInstance().missing.emit("sound", key, "");
    return sound;
}

void SoundManager::logStart(std::size_t count) const {
    Debug::print("사운드 총" + std::to_string(count) + "개 로딩 시작");
}

void SoundManager::logEnd(Millis) const {
    Debug::print("사운드 로딩끝");
}

}  // namespace brakkon
