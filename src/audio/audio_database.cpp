/*
 * Finds a sound's record by its type with a linear scan over all records.
 */
#include "src/audio/audio_database.hpp"

namespace game {

AudioFX* AudioDatabase::GetAudioFXByType(AudioFXType fxType) {
    AudioFX* found = nullptr;
    for (AudioFX& fx : audioEffects)
        if (fx.fxType == fxType) found = &fx;
    return found;
}

}  // namespace game
