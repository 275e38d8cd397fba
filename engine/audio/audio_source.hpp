#pragma once
// Plays one clip at a time through the audio system. Settings (volume, pitch, loop, group) may
// change while it plays and are heard from the next audio update. A source holds one of the
// system's voices from Play until it stops or its clip ends by itself; ending is noticed at the
// audio update of the frame in which the mixed output passes the clip's end.
#include <memory>

#include "engine/core/component.hpp"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

class AudioSource : public Component {
public:
    static constexpr int DEFAULT_PRIORITY = 128;

    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1;  // 0..1, times the group volumes
    float pitch = 1;   // playback rate; also shifts the frequency
    // 0 is the most important, 256 the least: when every voice is busy, a new sound takes the
    // voice of the least important playing sound if that one matters less than the new one.
    int priority = DEFAULT_PRIORITY;
    AudioMixerGroup* outputAudioMixerGroup = nullptr;  // null: straight to the master group

    // From the start of the clip; does nothing without a clip or an audio system, or when no voice
    // can be had.
    void Play();
    void Stop();
    void Pause();    // keeps the voice and the position
    void UnPause();  // continues a paused play
    // Sounding now: played, not paused, not ended.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    // Seconds into the clip (0 when not playing).
    float time() const;

    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;
    AudioSystem* system_ = nullptr;  // set while holding a voice
    int voice_ = -1;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
