#pragma once
// One sound as an asset record: its clip, mixer group, base volume and pitch, and the pooled source
// it was last set up on. A record remembers only that last source: when the same sound plays twice
// at once the first play is out of reach, and a source stopped by a bulk operation and reused by
// another sound is still the record's source (so IsPlaying then reports that other sound).
#include <functional>
#include <memory>

#include "engine/core/object.hpp"
#include "src/audio/audio_fx_type.hpp"

namespace engine {
class AudioClip;
class AudioMixerGroup;
}  // namespace engine

namespace game {

class AudioSourceController;

class AudioFX {
public:
    AudioFXType fxType = AudioFXType::NONE;
    std::shared_ptr<const engine::AudioClip> clip;
    engine::AudioMixerGroup* audioMixerGroup = nullptr;
    bool permanent = false;
    float volume = 1;
    float pitch = 1;
    float _volume = 1, _pitch = 1;  // of the current play
    engine::Ref<AudioSourceController> audioSourceController;

    void Setup(AudioSourceController& source, bool loop);
    // Values of 0 or less mean the base ones.
    void Play(float newVolume, float newPitch);
    void Play();
    bool IsPlaying() const;
    void Stop();
    void FadeIn(float fadeTime);
    void FadeOut(float fadeTime, std::function<void()> actionAfterFade);
    // Ends with the source's own Stop; the record keeps remembering the source.
    void FadeOut(float fadeTime);
    void Fade(float fadeTime, float dstVolume);

private:
    void PlayNow();
};

}  // namespace game
