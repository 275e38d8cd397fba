#pragma once
// Small helpers shared by the sound-recipe machinery.
#include <cmath>
#include <numbers>

namespace engine::synth {

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;

// Equal temperament, A4 (note 69) = 440 Hz.
inline float MidiToHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }
inline float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// 0 → 0, 1 → 1 with zero slope at both ends.
inline float SmoothStep(float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return t * t * (3 - 2 * t);
}
// Sine of a phase in turns (0..1 is one period), from a table: several times faster than std::sin
// and accurate to about -100 dB, which is below anything a recipe can hear.
float SinTurns(float phase);

}  // namespace engine::synth
