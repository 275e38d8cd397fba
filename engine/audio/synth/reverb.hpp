#pragma once
// A small room: Schroeder-Moorer reverberator (parallel damped combs into series all-passes), in
// the well-known Freeverb tuning. Mono in, mono wet out; memory is taken once, at construction.
#include <vector>

namespace engine::synth {

class Reverb {
public:
    // roomSize 0..1 (decay), damping 0..1 (darker tail). `spread` lengthens every delay by that
    // many samples: two reverbs with different spreads make a stereo pair.
    Reverb(float sampleRate, float roomSize = 0.6f, float damping = 0.4f, int spread = 0);
    float Process(float x);

private:
    struct Comb {
        std::vector<float> line;
        int pos = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        int pos = 0;
    };
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
    float feedback_, damp_;
};

}  // namespace engine::synth
