#pragma once
// A band-limited oscillator with a running phase, so the frequency may change every sample
// (glides, vibrato) without clicks. Saw and square use polyBLEP corrections against aliasing.
#include <cmath>

#include "engine/audio/synth/synth_math.hpp"

namespace engine::synth {

enum class Waveform {
    Sine,
    Triangle,
    Saw,
    Square,   // duty cycle from pulseWidth
    Glottal,  // Rosenberg glottal flow pulse (0..1, closed for the rest of the period): the source of voices
};

class Oscillator {
public:
    explicit Oscillator(float sampleRate, Waveform waveform = Waveform::Sine, float phase = 0)
        : invRate_(1.0f / sampleRate), waveform_(waveform), phase_(phase) {}

    // One sample at `frequency` Hz, then the phase advances.
    [[gnu::always_inline]] float Next(float frequency) {
        const float dt = std::fabs(frequency) * invRate_;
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
                out = 2.0f * p - 1.0f - PolyBlep(p, dt);
                break;
            case Waveform::Square: {
                out = (p < pulseWidth ? 1.0f : -1.0f) + PolyBlep(p, dt);
                float q = p - pulseWidth;
                if (q < 0) q += 1.0f;
                out -= PolyBlep(q, dt);
                break;
            }
            case Waveform::Glottal:
                out = GlottalFlow(p, openQuotient);
                break;
        }
        phase_ += dt;
        if (phase_ >= 1.0f) phase_ -= static_cast<float>(static_cast<int>(phase_));
        return out;
    }
    float phase() const { return phase_; }  // turns, 0..1
    void Reset(float phase = 0) { phase_ = phase; }

    float pulseWidth = 0.5f;     // Square: part of the period spent high
    float openQuotient = 0.66f;  // Glottal: part of the period the glottis is open

private:
    // Residual of a band-limited step at phase t, with dt the phase step per sample.
    static float PolyBlep(float t, float dt) {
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
    static float GlottalFlow(float p, float open) {
        const float rise = open * 0.65f;
        if (p < rise) return 0.5f * (1.0f - SinTurns(0.25f + 0.5f * p / rise));      // (1 - cos) / 2
        if (p < open) return SinTurns(0.25f * (1.0f - (p - rise) / (open - rise)));  // cos, quarter period
        return 0.0f;
    }

    float invRate_;
    Waveform waveform_;
    float phase_;
};

}  // namespace engine::synth
