#pragma once
// Plays every sound of the game by type (reached through Singleton<AudioController>; callers
// check for null, since tests and tools run without it). Sounds go to the first free source of a
// fixed pool; a full pool drops new sounds silently. No operation reports errors.
//
// Bulk operations act on the busy sources of the pool: MuteSounds fades everything out and pauses
// it (permanent sounds too); FadeOutAll pauses and StopAll stops the non-permanent ones after a
// fade; ResumeAll resumes and fades in the non-permanent ones.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "src/audio/audio_fx_type.hpp"

namespace engine {
class AudioMixerSnapshot;
}

namespace game {

class AudioDatabase;
class AudioFX;
class AudioSourceController;

class AudioController : public engine::Component {
public:
    static constexpr float MUTE_FADE_TIME = 0.25f;
    static constexpr float FADE_OUT_ALL_TIME = 0.5f;
    static constexpr float STOP_ALL_FADE_TIME = 0.25f;
    static constexpr float RESUME_FADE_TIME = 0.5f;
    static constexpr float MENU_MUSIC_FADE_IN_TIME = 1.0f;
    static constexpr float BETWEEN_SCENES_FADE_OUT_TIME = 0.25f;
    static constexpr float SNAPSHOT_TRANSITION_TIME = 0.25f;

    std::shared_ptr<AudioDatabase> audioDatabase;
    engine::AudioMixerSnapshot* snapshotMenu = nullptr;
    engine::AudioMixerSnapshot* snapshotCOPPA = nullptr;
    engine::AudioMixerSnapshot* currentSnapshot = nullptr;
    std::vector<engine::Ref<AudioSourceController>> audioSourcesControllers;  // the pool, in order

    // Volume or pitch of 0 or less: the record's base value.
    void PlayFX(AudioFXType fxType, bool onlyOneInstance = false, bool loop = false, float volume = -1,
                float pitch = -1);
    void PlayFX(AudioFX* audioFX, bool onlyOneInstance, bool loop);
    void PlayFX(AudioFX* audioFX, bool onlyOneInstance, bool loop, float volume, float pitch);

    // Starts the sound if its record is not playing (from silence), then fades it to its base volume.
    void FadeIn(AudioFXType fxType, float fadeTime, bool onlyOneInstance, bool loop);
    // Fades the record's sound out, then stops it and the record forgets its source.
    void FadeOut(AudioFXType fxType, float fadeTime, bool onlyOneInstance = false);
    void Fade(AudioFXType fxType, float fadeTime, float dstVolume);
    void StopFX(AudioFXType fxType);
    void StopFX(AudioFX* audioFX);

    void MuteSounds();
    void FadeOutAll();
    void StopAll();
    void ResumeAll();

    void GoToMainMenu();
    void GoToCOPPA();
    void GoToBetweenScenes();
    // Moves the mixer to the selected snapshot; selecting one does not move it by itself.
    void BackToLastSnapshot();

    void OnEnable() override;

private:
    AudioFX* Find(AudioFXType fxType) const;
    AudioSourceController* FirstFreeSource() const;
    // The source the sound was started on, or null when it was not.
    AudioSourceController* PlayFXNow(AudioFX* audioFX, bool onlyOneInstance, bool loop, float volume,
                                     float pitch);
};

}  // namespace game
