#pragma once
// The vocal tract of a source-filter voice: a cascade of resonators tuned to a vowel's formants.
// Fed with a glottal pulse (voiced) or noise (whispered, "h"), it makes vowels; moving between
// vowels over time makes diphthongs and words.
#include <array>

namespace engine::synth {

struct Vowel {
    static constexpr int FORMANTS = 4;
    std::array<float, FORMANTS> frequency;  // Hz
    std::array<float, FORMANTS> bandwidth;  // Hz

    static Vowel A();  // "father"
    static Vowel E();  // "olé"
    static Vowel I();  // "see"
    static Vowel O();  // "go"
    static Vowel U();  // "boot"
    static Vowel L();  // the liquid consonant: low F1, weak, used between vowels
    // Formants scaled for a smaller (>1) or larger (<1) vocal tract: cartoon voices.
    Vowel Scaled(float factor) const;
    static Vowel Lerp(const Vowel& a, const Vowel& b, float t);
};

// A two-pole resonator with unit gain at DC (Klatt's form), so cascades keep their level.
class Resonator {
public:
    void Set(float sampleRate, float frequency, float bandwidth);
    float Process(float x) {
        const float y = a_ * x + b_ * y1_ + c_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    float a_ = 1, b_ = 0, c_ = 0, y1_ = 0, y2_ = 0;
};

class FormantFilter {
public:
    explicit FormantFilter(float sampleRate) : sampleRate_(sampleRate) {}
    void SetVowel(const Vowel& vowel);
    float Process(float x) {
        for (auto& r : resonators_) x = r.Process(x);
        return x;
    }

private:
    float sampleRate_;
    std::array<Resonator, Vowel::FORMANTS> resonators_;
};

}  // namespace engine::synth
