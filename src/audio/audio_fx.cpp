/*
 * Forwards a sound record's operations to the pooled source that Setup last bound it to. Setup has
 * to come first: without a source the calls do nothing and IsPlaying is false.
 */
#include "src/audio/audio_fx.hpp"

#include "src/audio/audio_source_controller.hpp"

namespace game {

void AudioFX::Setup(AudioSourceController& source, bool loop) {
    audioSourceController.Reset(&source);
    source.Setup(clip, loop, volume, pitch, permanent, audioMixerGroup);
}

void AudioFX::Play(float newVolume, float newPitch) {
    // Zero counts as not given: Play(0, 1.2) on a record with base volume 0.5 plays at volume 0.5
    // and pitch 1.2.
    _volume = newVolume > 0 ? newVolume : volume;
    _pitch = newPitch > 0 ? newPitch : pitch;
    PlayNow();
}

void AudioFX::Play() {
    _volume = volume;
    _pitch = pitch;
    PlayNow();
}

void AudioFX::PlayNow() {
    if (AudioSourceController* s = audioSourceController.get()) s->Play(_volume, _pitch);
}

bool AudioFX::IsPlaying() const {
    AudioSourceController* s = audioSourceController.get();
    return s && s->IsPlaying();
}

void AudioFX::Stop() {
    if (AudioSourceController* s = audioSourceController.get()) {
        s->Stop();
        // Keeps later calls on this record away from whatever sound the pool puts on that source
        // next.
        audioSourceController.Reset();
    }
}

void AudioFX::FadeIn(float fadeTime) {
    if (AudioSourceController* s = audioSourceController.get()) s->FadeIn(fadeTime);
}

void AudioFX::FadeOut(float fadeTime, std::function<void()> actionAfterFade) {
    // Without a source the action is dropped, not run.
    if (AudioSourceController* s = audioSourceController.get())
        s->FadeOut(fadeTime, std::move(actionAfterFade));
}

void AudioFX::FadeOut(float fadeTime) {
    if (AudioSourceController* s = audioSourceController.get()) s->FadeOut(fadeTime, [s] { s->Stop(); });
}

void AudioFX::Fade(float fadeTime, float dstVolume) {
    if (AudioSourceController* s = audioSourceController.get()) s->Fade(fadeTime, dstVolume);
}

}  // namespace game
