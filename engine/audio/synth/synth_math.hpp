#pragma once
// Small helpers shared by the sound-recipe machinery. The per-sample ones are inline: recipes call
// them millions of times while the game starts.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace engine::synth {

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;

// Equal temperament, A4 (note 69) = 440 Hz.
inline float MidiToHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}
inline float DbToGain(float db) {
    return std::pow(10.0f, db / 20.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// 0 → 0, 1 → 1 with zero slope at both ends.
inline float SmoothStep(float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return t * t * (3 - 2 * t);
}

namespace detail {
constexpr int SINE_TABLE_SIZE = 4096;
std::array<float, SINE_TABLE_SIZE + 1> MakeSineTable();
inline const std::array<float, SINE_TABLE_SIZE + 1> SINE_TABLE = MakeSineTable();
}  // namespace detail

// Sine of a phase in turns (0..1 is one period), from a table: several times faster than std::sin
// and accurate to about -100 dB, below anything a recipe can hear.
inline float SinTurns(float phase) {
    const auto& table = detail::SINE_TABLE;
    // Truncation rather than std::floor: floor is a library call on baseline x86-64.
    phase -= static_cast<float>(static_cast<int>(phase));
    if (phase < 0) phase += 1.0f;
    const float x = phase * detail::SINE_TABLE_SIZE;
    const int i = static_cast<int>(x);
    const float f = x - static_cast<float>(i);
    return table[i] + (table[i + 1] - table[i]) * f;
}

// A sine at a fixed frequency by the two-term recurrence s[n] = 2 cos(w) s[n-1] - s[n-2]: one
// multiply per sample, for the steady partials of struck and rung sounds (a few seconds long).
class SteadySine {
public:
    SteadySine(float sampleRate, float frequency, float phase = 0) {
        const double w = 2.0 * std::numbers::pi * frequency / sampleRate;
        const double p = 2.0 * std::numbers::pi * phase;
        k_ = static_cast<float>(2.0 * std::cos(w));
        s1_ = static_cast<float>(std::sin(p - w));
        s2_ = static_cast<float>(std::sin(p - 2.0 * w));
    }
    float Next() {
        const float s = k_ * s1_ - s2_;
        s2_ = s1_;
        s1_ = s;
        return s;
    }

private:
    float k_, s1_, s2_;
};

// A sine and cosine pair by rotating a unit phasor: a few multiplies per sample and no table, for
// tones whose frequency changes only now and then (set it every block of samples for glides).
// Its harmonics come from powers of the phasor (Harmonic2, Harmonic3), also without tables.
class Phasor {
public:
    explicit Phasor(float sampleRate) : invRate_(1.0f / sampleRate) {}
    void SetFrequency(float frequency) {
        const double w = 2.0 * std::numbers::pi * frequency * invRate_;
        cw_ = static_cast<float>(std::cos(w));
        sw_ = static_cast<float>(std::sin(w));
        // Rounding slowly changes the length; putting it back here keeps the level steady.
        const float norm = 1.0f / std::sqrt(c_ * c_ + s_ * s_);
        c_ *= norm;
        s_ *= norm;
    }
    void Next() {
        const float c = c_ * cw_ - s_ * sw_;
        s_ = s_ * cw_ + c_ * sw_;
        c_ = c;
    }
    float Sin() const { return s_; }
    float Sin2() const { return 2.0f * s_ * c_; }                // sin 2x
    float Sin3() const { return s_ * (3.0f - 4.0f * s_ * s_); }  // sin 3x

private:
    float invRate_;
    float c_ = 1, s_ = 0, cw_ = 1, sw_ = 0;
};

// e^x for envelopes and decays (x ≤ 0 in practice), within 0.02 % of std::exp and several times
// faster. Below -80 it is 0.
inline float FastExp(float x) {
    if (x < -80.0f) return 0.0f;
    // 2^(x log2 e): integer part into the exponent bits, fraction by a 5th-order polynomial.
    const float y = x * 1.44269504f;
    float fi = static_cast<float>(static_cast<int>(y));
    if (fi > y) fi -= 1.0f;
    const float f = y - fi;
    const float p = 1.0f + f * (0.69314718f +
                                f * (0.24022651f + f * (0.05550411f + f * (0.00961813f + f * 0.00133336f))));
    const auto bits = static_cast<std::int32_t>((static_cast<std::int32_t>(fi) + 127) << 23);
    float scale;
    std::memcpy(&scale, &bits, sizeof scale);
    return p * scale;
}

}  // namespace engine::synth
