#include "engine/audio/synth/reverb.hpp"

#include <cstddef>

namespace engine::synth {

namespace {
// Freeverb's delay lengths at 44.1 kHz.
constexpr int COMB_LENGTHS[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int ALLPASS_LENGTHS[] = {556, 441, 341, 225};
constexpr float INPUT_GAIN = 0.015f;
constexpr float ALLPASS_FEEDBACK = 0.5f;
}  // namespace

Reverb::Reverb(float sampleRate, float roomSize, float damping, int spread)
    : feedback_(0.7f + 0.28f * roomSize), damp_(0.4f * damping) {
    const float scale = sampleRate / 44100.0f;
    for (int n : COMB_LENGTHS)
        combs_.push_back({std::vector<float>(static_cast<std::size_t>((n + spread) * scale) + 1, 0.0f)});
    for (int n : ALLPASS_LENGTHS)
        allPasses_.push_back({std::vector<float>(static_cast<std::size_t>((n + spread) * scale) + 1, 0.0f)});
}

float Reverb::Process(float x) {
    const float in = x * INPUT_GAIN;
    float out = 0;
    for (Comb& c : combs_) {
        const float y = c.line[c.pos];
        c.store = y * (1 - damp_) + c.store * damp_;
        c.line[c.pos] = in + c.store * feedback_;
        if (++c.pos == static_cast<int>(c.line.size())) c.pos = 0;
        out += y;
    }
    for (AllPass& a : allPasses_) {
        const float b = a.line[a.pos];
        a.line[a.pos] = out + b * ALLPASS_FEEDBACK;
        if (++a.pos == static_cast<int>(a.line.size())) a.pos = 0;
        out = b - out;
    }
    return out;
}

}  // namespace engine::synth
