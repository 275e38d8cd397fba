/*
 * Sizes the delay lines for the sample rate and carves them all out of one zeroed block. Each line
 * keeps a raw pointer into memory_, so that vector must not be resized afterwards.
 */
#include "engine/audio/synth/reverb.hpp"

#include <cstddef>

namespace engine::synth {

namespace {
// Freeverb's delay lengths at 44.1 kHz.
constexpr int COMB_LENGTHS[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int ALLPASS_LENGTHS[] = {556, 441, 341, 225};
}  // namespace

// roomSize 0..1 maps to a feedback of 0.7..0.98, below 1 so the tail decays. The two damping
// weights sum to 1.
Reverb::Reverb(float sampleRate, float roomSize, float damping, int spread)
    : feedback_(0.7f + 0.28f * roomSize), damp_(0.4f * damping), damp1_(1.0f - 0.4f * damping) {
    const float scale = sampleRate / 44100.0f;
    // At 22050 Hz a length of 1116 becomes 558 + 1 = 559; the extra sample keeps very short lines
    // from reaching zero length.
    auto length = [&](int n) { return static_cast<int>(static_cast<float>(n + spread) * scale) + 1; };
    std::size_t total = 0;
    for (int n : COMB_LENGTHS) total += static_cast<std::size_t>(length(n));
    for (int n : ALLPASS_LENGTHS) total += static_cast<std::size_t>(length(n));
    memory_.assign(total, 0.0f);
    float* next = memory_.data();
    for (std::size_t i = 0; i < combs_.size(); ++i) {
        combs_[i] = {next, length(COMB_LENGTHS[i])};
        next += combs_[i].length;
    }
    for (std::size_t i = 0; i < allPasses_.size(); ++i) {
        allPasses_[i] = {next, length(ALLPASS_LENGTHS[i])};
        next += allPasses_[i].length;
    }
}

}  // namespace engine::synth
