/*
 * Starts and stops a state's entry sound, and looks up the sound and the duration of single
 * frames.
 */
#include "src/animation/animation_state.hpp"

#include "src/audio/audio_controller.hpp"
#include "src/audio/audio_fx.hpp"
#include "src/common/singleton.hpp"
#include "src/time/delta_time_controller.hpp"

namespace game {

void AnimationState::PlaySFX() const {
    if (!sfx) return;
    // A missing gameplay clock silences the sound just as a disabled one does.
    DeltaTimeController* gameplayTime = Singleton<DeltaTimeController>::instance();
    if (!gameplayTime || !gameplayTime->enabled()) return;
    if (AudioController* audio = Singleton<AudioController>::instance())
        audio->PlayFX(sfx, true, audioLooped);
}

void AnimationState::StopSFX() const {
    if (sfx) sfx->Stop();
}

AudioFX* AnimationState::GetAudioFXByFrame(int frame) const {
    // If two entries name the same frame, the first wins.
    for (const SFXByFrame& s : audioEffectsByFrame)
        if (s.frame == frame) return s.audioFX;
    return nullptr;
}

float AnimationState::GetCurrentFrameTime(int frame) const {
    // With three entries, frames 0 to 2 use their own time and frame 3 gets frameTime.
    if (framesInfo.empty() || frame < 0 || frame >= static_cast<int>(framesInfo.size())) return frameTime;
    return framesInfo[frame].timeInFrame;
}

}  // namespace game
