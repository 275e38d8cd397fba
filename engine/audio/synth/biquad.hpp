#pragma once
// Second-order filter after the Audio EQ Cookbook (R. Bristow-Johnson). Coefficients may be set
// again while running (sweeps); recipes that sweep do so every few dozen samples.
namespace engine::synth {

enum class FilterType { LowPass, HighPass, BandPass, Peak, LowShelf, HighShelf };

class Biquad {
public:
    Biquad() = default;
    Biquad(FilterType type, float sampleRate, float frequency, float q = 0.7071f, float gainDb = 0) {
        Set(type, sampleRate, frequency, q, gainDb);
    }

    // BandPass has unit gain at its centre. `gainDb` is used by Peak and the shelves.
    void Set(FilterType type, float sampleRate, float frequency, float q = 0.7071f, float gainDb = 0);
    float Process(float x) {
        const float y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }
    void Reset() { z1_ = z2_ = 0; }

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

// One-pole low-pass: cheap smoothing of control values and gentle tone darkening.
class OnePole {
public:
    void SetCutoff(float sampleRate, float frequency);
    float Process(float x) { return y_ += a_ * (x - y_); }
    void Reset(float value = 0) { y_ = value; }

private:
    float a_ = 1, y_ = 0;
};

}  // namespace engine::synth
