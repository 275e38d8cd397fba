/*
 * Computes the coefficients that the Process methods in the header use. Set limits its inputs,
 * derives the values the filter types share, picks the formula by type and stores five normalized
 * coefficients. The filter state is untouched, so a running filter can be retuned without a reset.
 */
#include "engine/audio/synth/biquad.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/synth_math.hpp"

namespace engine::synth {

void Biquad::Set(FilterType type, float sampleRate, float frequency, float q, float gainDb) {
    // Keeps the frequency under half the sample rate (at most 23520 Hz at 48000), since the
    // formulas hold only there.
    frequency = std::clamp(frequency, 10.0f, 0.49f * sampleRate);
    q = std::max(q, 0.05f);
    const float w0 = TWO_PI * frequency / sampleRate;
    const float cw = std::cos(w0), sw = std::sin(w0);
    const float alpha = sw / (2.0f * q);
    // Divided by 40, not 20, because the boost enters twice: 12 dB gives A of about 2, and Peak's
    // centre gain is A * A, about 4.
    const float A = std::pow(10.0f, gainDb / 40.0f);
    float b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (type) {
        case FilterType::LowPass:
            b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case FilterType::HighPass:
            b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case FilterType::BandPass:
            b0 = alpha, b1 = 0, b2 = -alpha;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case FilterType::Peak:
            b0 = 1 + alpha * A, b1 = -2 * cw, b2 = 1 - alpha * A;
            a0 = 1 + alpha / A, a1 = -2 * cw, a2 = 1 - alpha / A;
            break;
        case FilterType::LowShelf: {
            const float s = 2 * std::sqrt(A) * alpha;
            b0 = A * ((A + 1) - (A - 1) * cw + s), b1 = 2 * A * ((A - 1) - (A + 1) * cw);
            b2 = A * ((A + 1) - (A - 1) * cw - s);
            a0 = (A + 1) + (A - 1) * cw + s, a1 = -2 * ((A - 1) + (A + 1) * cw),
            a2 = (A + 1) + (A - 1) * cw - s;
            break;
        }
        case FilterType::HighShelf: {
            const float s = 2 * std::sqrt(A) * alpha;
            b0 = A * ((A + 1) + (A - 1) * cw + s), b1 = -2 * A * ((A - 1) + (A + 1) * cw);
            b2 = A * ((A + 1) + (A - 1) * cw - s);
            a0 = (A + 1) - (A - 1) * cw + s, a1 = 2 * ((A - 1) - (A + 1) * cw),
            a2 = (A + 1) - (A - 1) * cw - s;
            break;
        }
    }
    // Dividing by a0 here saves Process a division per sample.
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

void OnePole::SetCutoff(float sampleRate, float frequency) {
    // Cutoff 0 gives a_ = 0, which freezes the output; a high cutoff brings a_ close to 1, so the
    // output follows the input.
    a_ = 1.0f - std::exp(-TWO_PI * frequency / sampleRate);
}

}  // namespace engine::synth
