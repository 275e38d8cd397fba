#pragma once
// A singing/speaking voice by source-filter synthesis: a glottal pulse (with vibrato, jitter and
// breath noise) through a formant cascade. A line is a list of keyframes; every quantity glides
// from one keyframe to the next, which is what makes syllables sound spoken rather than stepped.
#include <cstdint>
#include <vector>

#include "engine/audio/synth/formant_filter.hpp"
#include "engine/audio/synth/sample_ops.hpp"

namespace engine::synth {

struct VoiceKey {
    float time;        // seconds from the start of the line
    Vowel vowel;       // mouth shape
    float pitch;       // Hz
    float voicing;     // 0..1, loudness of the voiced source
    float breath = 0;  // 0..1, loudness of aspiration noise ("h", whisper, breathiness)
};

struct VoiceSettings {
    float tractScale = 1.0f;      // >1: smaller, cartoonish; <1: bigger, darker
    float vibratoRate = 5.5f;     // Hz
    float vibratoDepth = 0.012f;  // fraction of the pitch
    float jitter = 0.004f;        // random pitch wander, fraction
    float openQuotient = 0.62f;   // lower: pressed, brighter; higher: softer
    std::uint32_t seed = 1;
};

// Renders from the first key's time to the last's. Keys must be in time order.
Samples SingVoice(float sampleRate, const VoiceSettings& settings, const std::vector<VoiceKey>& keys);

}  // namespace engine::synth
