// Reads what the packer wrote with the game's own readers.
#pragma once

#include <filesystem>
#include <vector>

#include <SDL_mixer.h>

#include "engine/SpriteFile.h"
#include "pack/Files.h"
#include "pack/Tone.h"
#include "platform/Audio.h"

namespace brakkon::test {

inline SpriteFile readSprite(const std::filesystem::path& file) {
    return SpriteFile::parse(asBytes(pack::readFile(file))).value();
}

// One channel of a sound as the mixer holds it, from -1 to 1; empty when it does not decode.
inline std::vector<double> readSound(const std::filesystem::path& file) {
    constexpr double kFullScale = 32768;
    const Audio openMixer(false);
    std::vector<double> samples;
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
        const auto* stereo = reinterpret_cast<const Sint16*>(chunk->abuf);
        for (std::size_t i = 0; i < chunk->alen / sizeof(Sint16); i += 2)
            samples.push_back(stereo[i] / kFullScale);
        Mix_FreeChunk(chunk);
    }
    return samples;
}

}  // namespace brakkon::test
