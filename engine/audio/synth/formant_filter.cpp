/*
 * Holds the vowel tables and turns them into filter coefficients for the formant cascade. Vowels
 * are plain values, so callers can blend and scale them before FormantFilter::SetVowel hands one
 * formant to each resonator. Retuning replaces the coefficients but keeps the resonators' past
 * outputs, so a vowel can change while sound is running.
 */
#include "engine/audio/synth/formant_filter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/synth_math.hpp"

namespace engine::synth {

// Averages for an adult voice (Peterson and Barney, rounded), with the bandwidths of Klatt's tables.
Vowel Vowel::A() {
    return {{730, 1090, 2440, 3400}, {90, 110, 160, 250}};
}
Vowel Vowel::E() {
    return {{480, 1900, 2550, 3500}, {70, 100, 150, 250}};
}
Vowel Vowel::I() {
    return {{280, 2250, 2900, 3700}, {60, 100, 150, 250}};
}
Vowel Vowel::O() {
    return {{500, 850, 2400, 3350}, {80, 100, 150, 250}};
}
Vowel Vowel::U() {
    return {{320, 870, 2250, 3300}, {70, 100, 150, 250}};
}
Vowel Vowel::L() {
    return {{330, 1050, 2500, 3400}, {120, 150, 250, 300}};
}

Vowel Vowel::Scaled(float factor) const {
    Vowel v = *this;
    for (int i = 0; i < FORMANTS; ++i) {
        v.frequency[i] *= factor;
        // Bandwidth grows more slowly than frequency: a factor of 4 moves the formants up four
        // times but widens them only twice. The factor must not be negative.
        v.bandwidth[i] *= std::sqrt(factor);
    }
    return v;
}

Vowel Vowel::Lerp(const Vowel& a, const Vowel& b, float t) {
    Vowel v;
    for (int i = 0; i < FORMANTS; ++i) {
        v.frequency[i] = synth::Lerp(a.frequency[i], b.frequency[i], t);
        v.bandwidth[i] = synth::Lerp(a.bandwidth[i], b.bandwidth[i], t);
    }
    return v;
}

void Resonator::Set(float sampleRate, float frequency, float bandwidth) {
    // Keeps the resonance below half the sample rate: at 8000 Hz, a 3700 Hz formant is held at
    // 3600.
    frequency = std::min(frequency, 0.45f * sampleRate);
    // r is the pole radius; a positive bandwidth keeps it below 1, so the ringing dies away.
    const float r = std::exp(-std::numbers::pi_v<float> * bandwidth / sampleRate);
    c_ = -r * r;
    b_ = 2.0f * r * std::cos(TWO_PI * frequency / sampleRate);
    // Makes a_ + b_ + c_ equal 1, which gives the unit gain at DC.
    a_ = 1.0f - b_ - c_;
}

void FormantFilter::SetVowel(const Vowel& vowel) {
    for (int i = 0; i < Vowel::FORMANTS; ++i)
        resonators_[i].Set(sampleRate_, vowel.frequency[i], vowel.bandwidth[i]);
}

}  // namespace engine::synth
