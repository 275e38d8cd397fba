#pragma once
// Deterministic noise: the same seed gives the same sound on every machine and every run.
#include <cstdint>

namespace engine::synth {

class Noise {
public:
    explicit Noise(std::uint32_t seed = 0x9e3779b9u) : state_(seed ? seed : 1u) {}

    // Uniform in -1..1.
    float White() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) * (2.0f / 4294967296.0f) - 1.0f;
    }
    // Uniform in 0..1.
    float Unit() { return 0.5f * (White() + 1.0f); }
    // Pink (-3 dB per octave), roughly -1..1: softer and more natural than white for breath and air.
    float Pink() {
        const float w = White();
        b0_ = 0.99765f * b0_ + w * 0.0990460f;
        b1_ = 0.96300f * b1_ + w * 0.2965164f;
        b2_ = 0.57000f * b2_ + w * 1.0526913f;
        return (b0_ + b1_ + b2_ + w * 0.1848f) * 0.2f;
    }

private:
    std::uint32_t state_;
    float b0_ = 0, b1_ = 0, b2_ = 0;
};

}  // namespace engine::synth
