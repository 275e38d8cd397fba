#pragma once
// One pooled source of the audio controller: plays a sound record's clip and runs its fades.
// Fades advance every frame with unscaled time, so they run while the game is paused or its time
// scale is zero. A fade ends one frame after its time has passed, on a frame that sets exactly its
// end volume, and then runs its end action.
#include <functional>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace game {

class AudioSourceController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    float volume = 1;     // nominal: fade-outs start from it, fade-ins end at it
    bool paused = false;  // a paused source is busy
    bool permanent = false;
    bool fading = false;
    float srcVolume = 0, dstVolume = 0;
    float fadeTime = 0, timer = 0;
    std::function<void()> actionAfterFadeOut;

    // Has a clip and is playing or paused: busy. A clip that ended by itself frees the source.
    bool IsPlaying() const;
    void Setup(std::shared_ptr<const engine::AudioClip> clip, bool loop, float volume, float pitch,
               bool permanent, engine::AudioMixerGroup* audioMixerGroup);
    void Play(float volume, float pitch);
    // Frees the source: stops it and removes its clip.
    void Stop();
    void Pause();
    void Resume();
    void FadeIn(float fadeTime);
    void FadeOut(float fadeTime, std::function<void()> actionAfterFadeOut);
    void Fade(float fadeTime, float dstVolume);
    bool IsPermanent() const { return permanent; }

    void Update() override;

private:
    void StartFade(float from, float to, float time, std::function<void()> action);
};

}  // namespace game
