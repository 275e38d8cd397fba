/*
 * Evaluates an attack-decay-sustain-release level at a given time: At uses Held until the note
 * ends, then fades from the level reached there.
 */
#include "engine/audio/synth/envelope.hpp"

#include <cmath>

namespace engine::synth {

namespace {
// 1 → 0 over u in 0..1, exponential in character but reaching exactly 0 at u = 1.
float ExpFall(float u) {
    constexpr float K = 5.0f;
    static const float FLOOR = std::exp(-K);
    return (std::exp(-K * u) - FLOOR) / (1.0f - FLOOR);
}
}  // namespace

float Envelope::Held(float t) const {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    const float d = t - attack;
    if (decay <= 0 || d >= decay) return sustain;
    return sustain + (1.0f - sustain) * ExpFall(d / decay);
}

float Envelope::At(float t, float held) const {
    if (t < held) return Held(t);
    const float r = t - held;
    if (release <= 0 || r >= release) return 0;
    // For a note released halfway through the attack, the fade starts at 0.5, not 1, so the level
    // does not jump.
    return Held(held) * ExpFall(r / release);
}

}  // namespace engine::synth
