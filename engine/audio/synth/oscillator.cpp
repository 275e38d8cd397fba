/*
 * Computes one waveform sample from a phase counted in turns, then advances the phase by frequency
 * over sample rate. Since only the phase carries over between calls, a new frequency bends the
 * wave without a jump. Saw and square have their edges smoothed over one sample on either side.
 */
#include "engine/audio/synth/oscillator.hpp"

#include <cmath>

#include "engine/audio/synth/synth_math.hpp"

namespace engine::synth {

namespace {
// Residual of a band-limited step at phase t, with dt the phase step per sample.
float PolyBlep(float t, float dt) {
    // Runs from -1 to 0 just after the edge, and from 0 to +1 just before it. With dt = 0 neither
    // branch is taken, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Glottal(float p, float open) {
    // With open = 0.62 the flow rises until p = 0.403, then falls to zero at 0.62. The fall is
    // steepest at its end, which gives the sharp closing edge.
    const float rise = open * 0.65f;
    if (p < rise) return 0.5f * (1.0f - std::cos(std::numbers::pi_v<float> * p / rise));
    if (p < open) return std::cos(0.5f * std::numbers::pi_v<float> * (p - rise) / (open - rise));
    return 0.0f;
}
}  // namespace

float Oscillator::Next(float frequency) {
    const float dt = std::fabs(frequency) / sampleRate_;
    const float p = phase_;
    float out = 0;
    switch (waveform_) {
        case Waveform::Sine:
            out = SinTurns(p);
            break;
        case Waveform::Triangle:
            out = p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
            break;
        case Waveform::Saw:
            // At p = 0 the plain saw is -1 and the residual -1, so the output is 0, the middle of
            // the jump.
            out = 2.0f * p - 1.0f - PolyBlep(p, dt);
            break;
        case Waveform::Square: {
            const float pw = pulseWidth;
            out = p < pw ? 1.0f : -1.0f;
            out += PolyBlep(p, dt);
            float q = p - pw;
            // q is the phase since the falling edge, wrapped into one turn: p = 0.2 with pw = 0.5
            // gives 0.7.
            if (q < 0) q += 1.0f;
            out -= PolyBlep(q, dt);
            break;
        }
        case Waveform::Glottal:
            out = Glottal(p, openQuotient);
            break;
    }
    phase_ += dt;
    // Drops all whole turns, so 2.3 becomes 0.3 even when one step spans several periods.
    if (phase_ >= 1.0f) phase_ -= std::floor(phase_);
    return out;
}

}  // namespace engine::synth
