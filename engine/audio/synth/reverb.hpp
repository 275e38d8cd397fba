#pragma once
// A small room: Schroeder-Moorer reverberator (parallel damped combs into series all-passes), in
// the well-known Freeverb tuning. Mono in, mono wet out; memory is taken once, at construction.
#include <array>
#include <vector>

namespace engine::synth {

class Reverb {
public:
    // roomSize 0..1 (decay), damping 0..1 (darker tail). `spread` lengthens every delay by that
    // many samples: two reverbs with different spreads make a stereo pair.
    Reverb(float sampleRate, float roomSize = 0.6f, float damping = 0.4f, int spread = 0);
    float Process(float x) {
        const float in = x * INPUT_GAIN;
        float out = 0;
        for (Line& c : combs_) {
            const float y = c.data[c.pos];
            c.store = y * damp1_ + c.store * damp_;
            c.data[c.pos] = in + c.store * feedback_;
            if (++c.pos == c.length) c.pos = 0;
            out += y;
        }
        for (Line& a : allPasses_) {
            const float b = a.data[a.pos];
            a.data[a.pos] = out + b * ALLPASS_FEEDBACK;
            if (++a.pos == a.length) a.pos = 0;
            out = b - out;
        }
        return out;
    }

private:
    static constexpr float INPUT_GAIN = 0.015f;
    static constexpr float ALLPASS_FEEDBACK = 0.5f;
    struct Line {
        float* data = nullptr;
        int length = 0, pos = 0;
        float store = 0;
    };
    std::vector<float> memory_;
    std::array<Line, 8> combs_;
    std::array<Line, 4> allPasses_;
    float feedback_, damp_, damp1_;
};

}  // namespace engine::synth
