/*
 * Wires a mixer, a five-record sound database and a pooled controller into a headless engine, then
 * measures the sound that comes out. The constructor works in that order because the records need
 * the mixer's groups and the controller needs both. Tests start sounds through the controller,
 * advance the harness frame by frame, and read either a source's state or the captured samples.
 * Capturing itself advances the engine, so fades and clips move on while a level is being
 * measured.
 */
#pragma once
// An audio controller over the loopback device with a small database of test tones, so that what
// a sound does can be measured in the mixed output.
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/audio_analysis.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/core/time.hpp"
#include "src/audio/audio_controller.hpp"
#include "src/audio/audio_database.hpp"
#include "src/audio/audio_fx.hpp"
#include "src/audio/audio_source_controller.hpp"
#include "src/audio/game_audio.hpp"

namespace audio_rig {

using game::AudioFXType;
constexpr int RATE = 48000;

// A sine from phase zero whose peak is the amplitude. The 220 Hz, 4 s music holds 880 whole
// cycles, so it loops without a jump.
inline std::shared_ptr<engine::AudioClip> Tone(float hz, float seconds, float amplitude = 0.5f) {
    std::vector<float> s(static_cast<size_t>(seconds * RATE));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude *
               static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / RATE));
    return engine::AudioClip::FromMono("tone", RATE, std::move(s));
}

inline game::AudioFX Record(AudioFXType type, std::shared_ptr<engine::AudioClip> clip, float volume,
                            float pitch = 1, bool permanent = false) {
    game::AudioFX fx;
    fx.fxType = type;
    fx.clip = std::move(clip);
    fx.volume = volume;
    fx.pitch = pitch;
    fx.permanent = permanent;
    return fx;
}

class Rig {
public:
    // Music: a permanent 4 s tone (looped when played so); the effects: short tones.
    explicit Rig(int poolSize = 4) {
        engine::AudioConfig config;
        config.sampleRate = RATE;
        audio = harness.engine().AddSystem(std::make_unique<engine::AudioSystem>(config));
        mixer = game::GameMixer::Create(audio->mixer());
        mixer.music->volume = 1;
        auto db = std::make_shared<game::AudioDatabase>();
        db->audioEffects = {
            Record(AudioFXType::MUSIC_MENU, Tone(220, 4.0f), 0.8f, 1.0f, true),
            Record(AudioFXType::SFX_WII_01, Tone(440, 0.5f), 0.6f, 1.25f),
            Record(AudioFXType::SFX_POP, Tone(660, 0.2f), 0.5f),
            Record(AudioFXType::SFX_BOING, Tone(330, 3.0f), 0.9f),
            Record(AudioFXType::SFX_COLLECT_STAR, Tone(880, 3.0f), 0.4f),
        };
        for (auto& fx : db->audioEffects) fx.audioMixerGroup = fx.permanent ? mixer.music : mixer.effects;
        // The raw pointer has to be taken before the move below empties db.
        database = db.get();
        controller = game::CreateAudioController(harness.engine(), std::move(db), mixer, poolSize);
    }
    // The time scale is static, so a test that stops time would otherwise leave it stopped for the
    // next one.
    ~Rig() { engine::Time::SetTimeScale(1); }

    // The lookup is dereferenced unchecked: ask only for types the constructor lists.
    game::AudioFX& fx(AudioFXType type) { return *database->GetAudioFXByType(type); }
    // Null once the record has forgotten its source, so tests that watch a fade to its end fetch
    // the pointer beforehand.
    engine::AudioSource* SourceOf(AudioFXType type) {
        game::AudioSourceController* s = fx(type).audioSourceController.get();
        return s ? s->audioSource.get() : nullptr;
    }
    int BusySources() const {
        int n = 0;
        for (auto& s : controller->audioSourcesControllers) n += s->IsPlaying() ? 1 : 0;
        return n;
    }
    // The left channel of the next `frames` frames.
    std::vector<float> Capture(int frames) {
        // Dropping earlier output makes the result hold this call's frames alone.
        audio->ClearCapture();
        audio->StartCapture();
        harness.Frames(frames);
        audio->StopCapture();
        return engine::audio_analysis::Channel(audio->captured(), 2, 0);
    }
    // Level of the last `frames` frames' ends: what the output holds once a gain ramp has settled.
    float SettledRms(int frames = 6) {
        const std::vector<float> out = Capture(frames);
        // Skips the first 800 samples, one frame at 60 per second, where the gain may still be
        // ramping. Needs at least two frames; the default six leave 4000 samples.
        return engine::audio_analysis::Rms(std::vector<float>(out.begin() + RATE / 60, out.end()));
    }

    engine::TestHarness harness;
    engine::AudioSystem* audio = nullptr;
    game::GameMixer mixer;
    game::AudioDatabase* database = nullptr;
    game::AudioController* controller = nullptr;
};

// The RMS of a sine is its peak over the square root of two: 0.5 gives about 0.354.
inline float ToneRms(float amplitude) {
    return amplitude / std::numbers::sqrt2_v<float>;
}

}  // namespace audio_rig
