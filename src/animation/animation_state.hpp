#pragma once
// One named state of a StatesSpriteAnimation: its frames and timings, the state that follows it,
// the sound played on entry and the sounds tied to single frames.
#include <string>
#include <vector>

#include "engine/render/sprite.hpp"

namespace game {

class AudioFX;

struct AnimationFrameInfo {
    int frame = 0;  // informative only: lookups use the entry's position
    float timeInFrame = 0.1f;
};

struct SFXByFrame {
    AudioFX* audioFX = nullptr;
    int frame = 0;
};

class AnimationState {
public:
    std::string state;
    float frameTime = 0.1f;   // per frame when framesInfo is empty
    std::string nextStateID;  // entered after the last frame; empty: the state cycles
    std::vector<engine::Sprite> frames;
    std::vector<AnimationFrameInfo> framesInfo;  // optional, one entry per frame in order
    AudioFX* sfx = nullptr;  // played on entering the state (a sound record lives for the whole run)
    std::vector<SFXByFrame> audioEffectsByFrame;
    bool audioLooped = false;
    bool stopPreviousSFX = false;

    // Only while the gameplay delta-time controller is enabled; one instance at a time.
    void PlaySFX() const;
    void StopSFX() const;
    AudioFX* GetAudioFXByFrame(int frame) const;
    void SetFrames(std::vector<engine::Sprite> newFrames) { frames = std::move(newFrames); }
    // `frameTime` without per-frame entries; an index past the entries also falls back to it.
    float GetCurrentFrameTime(int frame) const;
};

}  // namespace game
