#pragma once
// The audio platform (OpenAL Soft inside): a fixed set of voices, the clips' uploaded data, the
// mixer, and the output.
//
// Output: with `useDevice` the default playback device is tried first and OpenAL plays it on its
// own. Otherwise, or when no device opens (machines without a sound card), a loopback device is
// mixed by the engine itself in AudioUpdate: exactly `unscaledDt` seconds of output per frame, so
// runs driven by a fixed frame step are deterministic and sounds still end (and free their
// sources) on time. The loopback output can be captured for measurement or written as WAV.
//
// Per frame (AudioUpdate, at the end of the frame, real seconds): the mixer's snapshot transition
// advances, every playing source's volume, pitch, loop and group are applied, the loopback output is
// mixed, then sources whose clips have ended are marked stopped and their voices freed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/engine_system.hpp"

namespace engine {

class AudioClip;
class AudioSource;

struct AudioConfig {
    bool useDevice = false;  // try the default device (windowed runs); false: always loopback
    int sampleRate = 48000;  // of the loopback output
    int voices = 32;         // sounds that can play at once
};

class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(AudioConfig config = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The running engine's audio system, or null.
    static AudioSystem* Find();

    // False when OpenAL could not be opened at all: sources then stay silent and never play.
    bool available() const;
    // True when a real device plays the output; false for the loopback device.
    bool usingDevice() const;
    int sampleRate() const;
    int maxVoices() const;
    int voicesInUse() const;
    // Sounds started since the system was made (every Play that got a voice): lets benchmarks
    // tell frames that start a sound from steady ones.
    long soundsStarted() const { return soundsStarted_; }

    AudioMixer& mixer() { return mixer_; }

    // Uploads a clip now so that playing it later allocates nothing. Safe to call again.
    void Preload(const AudioClip& clip);

    // Loopback only: keeps every mixed frame (interleaved stereo) from now on.
    void StartCapture();
    void StopCapture();
    void ClearCapture();
    const std::vector<float>& captured() const { return capture_; }
    static constexpr int OUTPUT_CHANNELS = 2;
    // Writes what was captured as a 16-bit stereo WAV; throws std::runtime_error on failure.
    void SaveCapture(const std::string& path) const;

    void AudioUpdate(float unscaledDt) override;

private:
    friend class AudioSource;
    struct Impl;

    bool StartVoice(AudioSource& source);  // Play
    void StopVoice(AudioSource& source);
    void PauseVoice(AudioSource& source, bool pause);
    float VoiceTime(const AudioSource& source) const;
    void ApplySettings(const AudioSource& source);
    void ReleaseVoice(AudioSource& source);

    std::unique_ptr<Impl> impl_;
    AudioMixer mixer_;
    std::vector<float> capture_;
    bool capturing_ = false;
    long soundsStarted_ = 0;
};

}  // namespace engine
