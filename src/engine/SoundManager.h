// The registry of sound files: plays them by path as effects or as looping music, under two switches.
#pragma once

#include <string>
#include <string_view>

#include "base/Singleton.h"
#include "engine/ResourceRegistry.h"

namespace brakkon {

class SoundElement;

class SoundManager : public ResourceRegistry, public Singleton<SoundManager> {
public:
    static constexpr const char* kLobbyMusic = "/sound/Campaign_cp1.mus";
    static constexpr const char* kButtonSound = "/sound/etc/EF_button01.mus";
    static constexpr const char* kItemButtonSound = "/sound/etc/EF_ItemButton02.mus";

    // Adds the file to the next batch, unless its name is taken.
    void push(const std::string& url, Source source = Source::Storage);
    void dispose(std::string_view name = kLobbyMusic);

    void play(std::string_view url);
    // Starts the track once more even if it is playing, so stop it first.
    void playMusic(std::string_view name = kLobbyMusic);
    void stopMusic(std::string_view name = kLobbyMusic);

    // Between full volume and silence. Silent music runs on.
    void setIsBgm(bool isOn);
    void setIsEffect(bool isOn);
    bool isEffect() const { return isEffect_; }

    const SoundElement* element(std::string_view name) const;

private:
    friend Singleton;
    SoundManager() = default;

    SoundElement* registered(const std::string& key) const;
    SoundElement* wanted(const std::string& key) const;
    void applyVolume(bool ofMusic, int volume);
    void logStart(std::size_t count) const override;
    void logEnd(Millis duration) const override;

    // Everything is audible until a switch is first set.
    int musicVolume_ = 1;
    int effectVolume_ = 1;
    bool isEffect_ = false;
};

}  // namespace brakkon
