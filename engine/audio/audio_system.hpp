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
//
// - `engine/audio` keeps OpenAL Soft inside its .cpp files.
//   - `AudioSystem` (an `EngineSystem`, `AudioSystem::Find()`): a fixed set of voices (OpenAL
//     sources, 32 by default), the clips' uploaded buffers and one `AudioMixer`. With
//     `AudioConfig::useDevice` it tries the default device first (a window); otherwise, or when no
//     device opens (this machine), it opens a loopback device (`ALC_SOFT_loopback`) and mixes it
//     itself in `AudioUpdate`: exactly `unscaledDt` seconds of 48 kHz stereo float per frame, so a
//     fixed-step run is deterministic and sounds end (and free their sources) on time. The
//     loopback output has no HRTF and no limiter, so what comes out can be measured:
//     `StartCapture`/`captured()`/`SaveCapture(path)` (16-bit WAV).
//   - Each `AudioUpdate`: the mixer's snapshot transition advances; every playing source's volume
//     (× its group chain), pitch and loop are applied; the loopback output is mixed; sources whose
//     clip has ended are marked stopped and their voices freed. OpenAL ramps a gain change across
//     the mix of the frame that makes it, so frame-by-frame fades are smooth, not stepped.
//   - `AudioSource` (component): `clip`, `loop`, `volume`, `pitch`, `priority` (0 most
//     important; when every voice is busy a new play takes the voice of the least important
//     playing sound that matters less, else it does not start), `outputAudioMixerGroup`; `Play`
//     (from the start), `Stop`, `Pause`, `UnPause`, `isPlaying()` (sounding: not paused, not
//     ended), `isPaused()`, `time()`. Deactivating its object stops it. Without an audio system
//     it stays silent and never plays.
//   - `AudioClip`: immutable interleaved float samples (mono or stereo) with a rate; `FromMono`,
//     `LoadWav` (SDL reads the file; errors name it). Every clip is uploaded as stereo and played
//     with direct channels, so a source's volume is exactly its output gain. `Preload(clip)`
//     uploads at start-up: playing then allocates nothing.
//   - `AudioMixer`: groups in a tree under "Master" (`volume` linear; a source hears the product
//     up the chain) and snapshots (a volume per named group); `TransitionTo(snapshot, seconds)`
//     interpolates from the present volumes in real seconds.
//   - `synth/`: the recipe machinery: band-limited `Oscillator` (sine, triangle, polyBLEP saw and
//     square, Rosenberg glottal pulse), `SteadySine` and `Phasor` (cheap fixed-frequency tones),
//     `Envelope` (ADSR), deterministic `Noise` (white, pink), `Biquad` and `OnePole` filters,
//     `FormantFilter` with vowel formants, `SingVoice` (a glottal source through moving formants:
//     keyframes of vowel, pitch, voicing and breath), `Reverb` (Freeverb tuning) and buffer
//     operations (`MixIntoLoop` for seamless loops). `audio_analysis` measures levels, dominant
//     frequency, spectral centroid and band shares (tests and the sound tool).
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
