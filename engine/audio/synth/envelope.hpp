#pragma once
// Attack-decay-sustain-release amplitude envelope, evaluated at a time since the note started.
// Attack rises linearly; decay and release fall exponentially (as struck and plucked things do),
// reaching their targets at the end of their times. Inline: evaluated for every sample of a note.
#include "engine/audio/synth/synth_math.hpp"

namespace engine::synth {

struct Envelope {
    float attack = 0.005f;  // seconds
    float decay = 0.1f;     // seconds from the peak to the sustain level
    float sustain = 0.0f;   // level held while the note is held (0..1)
    float release = 0.05f;  // seconds from the note's end to silence

    // `held`: seconds the note is held; the release starts there.
    float At(float t, float held) const {
        if (t < held) return Held(t);
        const float r = t - held;
        if (release <= 0 || r >= release) return 0;
        return Held(held) * ExpFall(r / release);
    }
    // Seconds after which At is 0 for a note held `held` seconds.
    float Length(float held) const { return (held > attack + decay ? held : attack + decay) + release; }

private:
    // 1 → 0 over u in 0..1, exponential in character but reaching exactly 0 at u = 1.
    static float ExpFall(float u) {
        constexpr float K = 5.0f;
        constexpr float FLOOR = 0.006737947f;  // e^-K
        return (FastExp(-K * u) - FLOOR) / (1.0f - FLOOR);
    }
    float Held(float t) const {
        if (t < 0) return 0;
        if (t < attack) return t / attack;
        const float d = t - attack;
        if (decay <= 0 || d >= decay) return sustain;
        return sustain + (1.0f - sustain) * ExpFall(d / decay);
    }
};

}  // namespace engine::synth
