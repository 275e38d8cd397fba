/*
 * Forwards playback calls to the audio system and keeps the playing and paused flags in step; the
 * destructor gives back the voice so that no voice points at a dead source.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_system.hpp"

namespace engine {

AudioSource::~AudioSource() {
    if (system_) system_->ReleaseVoice(*this);
}

void AudioSource::Play() {
    AudioSystem* system = system_ ? system_ : AudioSystem::Find();
    if (!system || !system->StartVoice(*this)) return;
    playing_ = true;
    paused_ = false;
}

void AudioSource::Stop() {
    if (system_) system_->StopVoice(*this);
    playing_ = paused_ = false;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    // playing_ implies that system_ is set: ReleaseVoice clears both together.
    system_->PauseVoice(*this, true);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!isPaused()) return;
    system_->PauseVoice(*this, false);
    paused_ = false;
}

float AudioSource::time() const {
    return system_ ? system_->VoiceTime(*this) : 0.0f;
}

}  // namespace engine
