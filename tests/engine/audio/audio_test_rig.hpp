#pragma once
// An engine with a loopback audio system and helpers to make test tones and read the mixed output.
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/audio_analysis.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/test_harness.hpp"

namespace audio_test {

constexpr int RATE = 48000;

inline std::shared_ptr<engine::AudioClip> Tone(float hz, float amplitude, float seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * RATE));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude *
               static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / RATE));
    return engine::AudioClip::FromMono("tone", RATE, std::move(s));
}

// A steady level: every sample `value` (measures gains exactly, without resampling questions).
inline std::shared_ptr<engine::AudioClip> Level(float value, float seconds) {
    return engine::AudioClip::FromMono("level", RATE,
                                       std::vector<float>(static_cast<size_t>(seconds * RATE), value));
}

class Rig {
public:
    explicit Rig(int voices = 32) {
        engine::AudioConfig config;
        config.sampleRate = RATE;
        config.voices = voices;
        audio = harness.engine().AddSystem(std::make_unique<engine::AudioSystem>(config));
        scene = &harness.engine().persistentScene();
    }

    engine::AudioSource* NewSource(std::shared_ptr<engine::AudioClip> clip = nullptr) {
        auto* source = scene->CreateGameObject("Source")->AddComponent<engine::AudioSource>();
        source->clip = std::move(clip);
        return source;
    }

    // The left channel of what the next `frames` frames mix.
    std::vector<float> Record(int frames, float step = engine::TestHarness::FRAME_STEP) {
        audio->ClearCapture();
        audio->StartCapture();
        harness.Frames(frames, step);
        audio->StopCapture();
        return engine::audio_analysis::Channel(audio->captured(), 2, 0);
    }

    engine::TestHarness harness;
    engine::AudioSystem* audio = nullptr;
    engine::Scene* scene = nullptr;
};

}  // namespace audio_test
