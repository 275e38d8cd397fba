#include "src/audio/audio_source_controller.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"

namespace game {

namespace {
constexpr int PLAY_PRIORITY = 10;
}

bool AudioSourceController::IsPlaying() const {
    engine::AudioSource* s = audioSource.get();
    return s && s->clip && (s->isPlaying() || paused);
}

void AudioSourceController::Setup(std::shared_ptr<const engine::AudioClip> clip, bool loop, float volume_,
                                  float pitch, bool permanent_, engine::AudioMixerGroup* audioMixerGroup) {
    volume = volume_;
    // A fade left over from the source's previous sound must not act on this one.
    fading = false;
    actionAfterFadeOut = nullptr;
    if (engine::AudioSource* s = audioSource.get()) {
        s->Stop();
        s->clip = std::move(clip);
        s->loop = loop;
        s->volume = volume_;
        s->pitch = pitch;
        s->outputAudioMixerGroup = audioMixerGroup;
    }
    permanent = permanent_;
    paused = false;
}

void AudioSourceController::Play(float volume_, float pitch) {
    paused = false;
    engine::AudioSource* s = audioSource.get();
    if (!s) return;
    s->volume = volume_;
    s->pitch = pitch;
    s->priority = PLAY_PRIORITY;
    s->Play();
}

void AudioSourceController::Stop() {
    paused = false;
    if (engine::AudioSource* s = audioSource.get()) {
        s->Stop();
        s->clip = nullptr;
    }
    fading = false;
}

void AudioSourceController::Pause() {
    engine::AudioSource* s = audioSource.get();
    // A sound that has already ended stays ended: marking it paused would keep its source busy forever.
    if (!s || !s->isPlaying()) {
        if (s && s->isPaused()) paused = true;
        return;
    }
    paused = true;
    s->Pause();
}

void AudioSourceController::Resume() {
    paused = false;
    if (engine::AudioSource* s = audioSource.get()) s->UnPause();
}

void AudioSourceController::FadeIn(float fadeTime_) {
    engine::AudioSource* s = audioSource.get();
    StartFade(s ? s->volume : 0.0f, volume, fadeTime_, nullptr);
}

void AudioSourceController::FadeOut(float fadeTime_, std::function<void()> action) {
    StartFade(volume, 0.0f, fadeTime_, std::move(action));
}

void AudioSourceController::Fade(float fadeTime_, float dstVolume_) {
    StartFade(volume, dstVolume_, fadeTime_, nullptr);
}

void AudioSourceController::StartFade(float from, float to, float time, std::function<void()> action) {
    paused = false;
    fading = true;
    timer = 0;
    srcVolume = from;
    dstVolume = to;
    fadeTime = time;
    actionAfterFadeOut = std::move(action);
}

void AudioSourceController::Update() {
    if (!fading) return;
    // A fade of no length ends on its first frame (0 / 0 would never reach 1).
    const float r = fadeTime > 0 ? timer / fadeTime : 1.0f;
    timer += engine::Time::unscaledDeltaTime();
    if (engine::AudioSource* s = audioSource.get())
        s->volume = srcVolume + (dstVolume - srcVolume) * std::clamp(r, 0.0f, 1.0f);
    if (r >= 1) {
        fading = false;
        if (actionAfterFadeOut) {
            // The action may start another fade; it must not be destroyed while it runs.
            std::function<void()> action = std::move(actionAfterFadeOut);
            actionAfterFadeOut = nullptr;
            action();
        }
    }
}

}  // namespace game
