#pragma once
// The sound records by type (an asset that exists for the whole run). Records must not be added
// once the game runs: callers keep pointers to them.
#include <vector>

#include "src/audio/audio_fx.hpp"

namespace game {

class AudioDatabase {
public:
    std::vector<AudioFX> audioEffects;

    // Scans the whole array: the last record of the type wins. Null when there is none.
    AudioFX* GetAudioFXByType(AudioFXType fxType);
};

}  // namespace game
