#pragma once
// Plays every sound of the game by type (reached through Singleton<AudioController>; callers
// check for null, since tests and tools run without it). Sounds go to the first free source of a
// fixed pool; a full pool drops new sounds silently. No operation reports errors.
//
// Bulk operations act on the busy sources of the pool: MuteSounds fades everything out and pauses
// it (permanent sounds too); FadeOutAll pauses and StopAll stops the non-permanent ones after a
// fade; ResumeAll resumes and fades in the non-permanent ones.
//
// - `src/audio`: `AudioFXType` (fixed values), `AudioFX` (a record; remembers only the last
//   source it was set up on), `AudioDatabase` (the last record of a type wins),
//   `AudioSourceController` (one pooled source; fades advance in its `Update` with unscaled time,
//   end one frame after their time on the exact end volume, then run their action) and
//   `AudioController`, reached through `Singleton<AudioController>::instance()` (null in tests and
//   tools that run without audio: callers check). API: `PlayFX(type, onlyOneInstance = false,
//   loop = false, volume = -1, pitch = -1)` (≤ 0: the record's base), `PlayFX(AudioFX*,
//   onlyOneInstance, loop[, volume, pitch])`, `FadeIn(type, time, onlyOneInstance, loop)`,
//   `FadeOut(type, time[, onlyOneInstance])` (ends with `StopFX(type)`), `Fade(type, time,
//   volume)`, `StopFX(type | AudioFX*)`, `MuteSounds` (all, permanent too: fade 0.25 s then
//   pause), `FadeOutAll` (non-permanent: 0.5 s then pause), `StopAll` (non-permanent: 0.25 s then
//   stop), `ResumeAll` (non-permanent: resume, fade in 0.5 s), `GoToMainMenu` (menu music fades
//   in over 1 s, looped; selects the menu snapshot), `GoToCOPPA` (selects the consent snapshot),
//   `GoToBetweenScenes` (music fades out over 0.25 s), `BackToLastSnapshot` (moves the mixer to
//   the selected snapshot over 0.25 s). No operation reports an error; a full pool drops the sound.
//   The controller also plays what the actors announce through `OnActorSound()`.
//
// - Where the platform's behaviour would be plainly wrong we do the sound thing: a sound that
//   `FadeIn` starts itself starts from silence (a fade from the base volume to itself would not
//   fade); `Setup` cancels a fade left over from the source's previous sound (it would otherwise
//   stop or pause the new one); pausing a sound that has already ended leaves its source free
//   (it would otherwise stay busy for ever); a fade of no length ends on its first frame.
//
// - Tests: tests/engine/audio (through the loopback device: levels, pitch, ends, loops, pause,
//   priority, groups, snapshots, capture, the synth machinery) and tests/game/audio (the
//   controller's rules measured in the output; the game's sounds). `bench/audio.cpp`: start-up,
//   recipes, 100 `PlayFX` in one frame, allocations of `PlayFX` and of a frame (none).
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
