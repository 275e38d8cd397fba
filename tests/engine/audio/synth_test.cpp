// The recipe machinery: oscillators keep their pitch, envelopes their shape, filters their response.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_analysis.hpp"
#include "engine/audio/synth/biquad.hpp"
#include "engine/audio/synth/envelope.hpp"
#include "engine/audio/synth/formant_filter.hpp"
#include "engine/audio/synth/noise.hpp"
#include "engine/audio/synth/oscillator.hpp"
#include "engine/audio/synth/sample_ops.hpp"
#include "engine/audio/synth/synth_math.hpp"

namespace aa = engine::audio_analysis;
using namespace engine::synth;

namespace {
// Short signals are rendered sample by sample and then measured by level, spectrum or dominant
// frequency, as their exact samples are seldom what matters. Oscillators supply the input for the
// filter tests, so a fault there shows up in those as well. Envelopes, noise and the mixing
// helpers are simple enough to check by value. All of it runs without an engine or audio system.
constexpr float SR = 48000;

// The oscillator is taken by value, so rendering advances a copy. The default length is one second
// at SR.
Samples Render(Oscillator osc, float hz, int n = 48000) {
    Samples s(static_cast<size_t>(n));
    for (float& v : s) v = osc.Next(hz);
    return s;
}
}  // namespace

TEST(Oscillator, EveryWaveformKeepsItsPitchAndRange) {
    for (Waveform w : {Waveform::Sine, Waveform::Triangle, Waveform::Saw, Waveform::Square}) {
        const Samples s = Render(Oscillator(SR, w), 440);
        EXPECT_NEAR(aa::DominantFrequency(s, static_cast<int>(SR)), 440.0f, 1.0f) << static_cast<int>(w);
        EXPECT_LE(aa::Peak(s), 1.1f) << static_cast<int>(w);
        // At full scale a sine has an RMS of 0.707, a triangle or saw 0.577 and a square 1, so 0.5
        // is a floor for all four.
        EXPECT_GT(aa::Rms(s), 0.5f) << static_cast<int>(w);
    }
    // Kept out of the loop because this pulse is one-sided and has its own range check.
    const Samples g = Render(Oscillator(SR, Waveform::Glottal), 200);
    EXPECT_NEAR(aa::DominantFrequency(g, static_cast<int>(SR)), 200.0f, 1.0f);
    EXPECT_GE(*std::min_element(g.begin(), g.end()), 0.0f) << "a flow pulse never goes negative";
}

TEST(Oscillator, BandLimitedSawHasLittleEnergyAboveNyquistFolding) {
    // A 3.5 kHz saw: without correction its folded harmonics fill the gaps between true ones.
    const Samples s = Render(Oscillator(SR, Waveform::Saw), 3500);
    // Bins are 48000 / 4096 = 11.7 Hz wide, so the 60 Hz margin below takes in about five bins on
    // each side of a harmonic. A folded one falls well outside: the eighth, 28000 Hz, comes back
    // at 20000 Hz, 1000 Hz away from the true one at 21000 Hz.
    const std::vector<float> mag = aa::Spectrum(s, 4096);
    double harmonic = 0, between = 0;
    for (size_t k = 1; k < mag.size(); ++k) {
        const double f = static_cast<double>(k) * SR / 4096;
        const double nearest = std::round(f / 3500) * 3500;
        (std::fabs(f - nearest) < 60 ? harmonic : between) += static_cast<double>(mag[k]) * mag[k];
    }
    EXPECT_LT(between / harmonic, 0.01);
}

TEST(Envelope, RisesHoldsAndReleasesToSilence) {
    // Attack 0.01 s, decay 0.1 s, sustain level 0.5, release 0.2 s. The second argument of At is
    // the release time, so a note released at 1 s is silent at 1.2 s.
    const Envelope e{0.01f, 0.1f, 0.5f, 0.2f};
    EXPECT_FLOAT_EQ(e.At(0, 1), 0);
    EXPECT_FLOAT_EQ(e.At(0.005f, 1), 0.5f);
    EXPECT_FLOAT_EQ(e.At(0.01f, 1), 1);
    EXPECT_GT(e.At(0.05f, 1), 0.5f);
    EXPECT_FLOAT_EQ(e.At(0.5f, 1), 0.5f);
    EXPECT_FLOAT_EQ(e.At(1.0f, 1), 0.5f);
    EXPECT_LT(e.At(1.1f, 1), 0.5f);
    EXPECT_FLOAT_EQ(e.At(1.2f, 1), 0);
    EXPECT_FLOAT_EQ(e.Length(1), 1.2f);
    // Released during the decay: falls from where it was, not from the sustain level.
    EXPECT_GT(e.At(0.021f, 0.02f), 0.6f);
}

TEST(Biquad, LowPassPassesBelowAndCutsAbove) {
    auto through = [](FilterType type, float cutoff, float hz) {
        Biquad f(type, SR, cutoff, 0.7071f);
        Oscillator osc(SR);
        Samples s(24000);
        for (float& v : s) v = f.Process(osc.Next(hz));
        // The first 4000 samples are dropped while the filter settles. The square root of 2 turns
        // a sine's RMS back into its amplitude, so with a unit sine as input the result is the
        // gain.
        return aa::Rms(Samples(s.begin() + 4000, s.end())) * std::sqrt(2.0f);
    };
    EXPECT_NEAR(through(FilterType::LowPass, 1000, 100), 1.0f, 0.01f);
    // 8000 Hz is three octaves above the cutoff; a second-order slope leaves about 1/64 there,
    // just under the limit.
    EXPECT_LT(through(FilterType::LowPass, 1000, 8000), 0.02f);
    EXPECT_NEAR(through(FilterType::HighPass, 1000, 8000), 1.0f, 0.01f);
    EXPECT_LT(through(FilterType::HighPass, 1000, 100), 0.02f);
    EXPECT_NEAR(through(FilterType::BandPass, 1000, 1000), 1.0f, 0.01f);
}

TEST(FormantFilter, StaysStableAndShapesTheVowel) {
    Oscillator pulse(SR, Waveform::Glottal);
    FormantFilter ee(SR), ah(SR);
    ee.SetVowel(Vowel::I());
    ah.SetVowel(Vowel::A());
    Samples a(48000), i(48000);
    for (size_t n = 0; n < a.size(); ++n) {
        // One pulse sample feeds both filters, so any difference between the outputs comes from
        // the vowels.
        const float x = pulse.Next(150);
        a[n] = ah.Process(x);
        i[n] = ee.Process(x);
    }
    EXPECT_TRUE(std::isfinite(aa::Peak(a)) && std::isfinite(aa::Peak(i)));
    // "ah" is open (strong first formant near 730 Hz), "ee" bright (second formant above 2 kHz).
    EXPECT_GT(aa::BandShare(a, static_cast<int>(SR), 600, 900),
              aa::BandShare(i, static_cast<int>(SR), 600, 900));
    EXPECT_GT(aa::BandShare(i, static_cast<int>(SR), 2000, 3000),
              aa::BandShare(a, static_cast<int>(SR), 2000, 3000));
}

TEST(Noise, IsDeterministicAndBounded) {
    Noise a(7), b(7), c(8);
    bool differs = false;
    for (int n = 0; n < 10000; ++n) {
        const float x = a.White();
        EXPECT_EQ(x, b.White());
        // c is drawn on every pass, even once a difference is found, so the three generators stay
        // in step.
        differs |= x != c.White();
        ASSERT_GE(x, -1.0f);
        ASSERT_LT(x, 1.0f);
    }
    EXPECT_TRUE(differs);
}

TEST(SampleOps, LoopMixingWrapsPastTheEnd) {
    Samples loop(10, 0.0f);
    // Four samples from index 8 of 10 land on 8, 9, 0 and 1; the loop keeps its length.
    MixIntoLoop(loop, Samples(4, 1.0f), 8, 0.5f);
    EXPECT_EQ(loop, (Samples{0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 0.5f, 0.5f}));
    Samples grow;
    // Here the buffer grows to 2 + 3 samples, with zeros before the offset.
    MixInto(grow, Samples(3, 1.0f), 2);
    EXPECT_EQ(grow, (Samples{0, 0, 1, 1, 1}));
    Samples loud{2.0f, -3.0f, 0.5f};
    SoftClip(loud, 1.5f);
    EXPECT_LE(Peak(loud), 1.0f);
}
