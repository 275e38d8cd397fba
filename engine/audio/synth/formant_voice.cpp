/*
 * Renders a whole line of keyframes into one mono buffer. Vowel, pitch, voicing and breath are
 * refreshed once per control block, while vibrato, drift, the glottal pulse and breath noise run
 * on each sample. The pulse and the noise are weighted, summed and sent through the same formant
 * filter, and the finished buffer has its DC offset removed.
 */
#include "engine/audio/synth/formant_voice.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/biquad.hpp"
#include "engine/audio/synth/noise.hpp"
#include "engine/audio/synth/oscillator.hpp"
#include "engine/audio/synth/synth_math.hpp"

namespace engine::synth {

namespace {
constexpr int CONTROL_BLOCK = 32;  // samples between formant updates
}

Samples SingVoice(float sampleRate, const VoiceSettings& settings, const std::vector<VoiceKey>& keys) {
    // A glide needs two keys; with fewer the result is an empty buffer.
    if (keys.size() < 2) return {};
    const float start = keys.front().time, end = keys.back().time;
    const auto n = static_cast<size_t>((end - start) * sampleRate);
    Samples out(n, 0.0f);
    Oscillator glottis(sampleRate, Waveform::Glottal);
    glottis.openQuotient = settings.openQuotient;
    FormantFilter tract(sampleRate);
    Noise noise(settings.seed);
    OnePole wander;
    wander.SetCutoff(sampleRate, 3.0f);
    Biquad breathTone(FilterType::HighPass, sampleRate, 400.0f);

    size_t k = 0;
    // The glottal pulse starts at zero flow, so the first difference is zero and the line begins
    // without a click.
    float flowPrev = 0;
    float voicing = 0, breath = 0, pitch = keys.front().pitch;
    for (size_t i = 0; i < n; ++i) {
        const float t = start + static_cast<float>(i) / sampleRate;
        // The search stops at the second-to-last key, so keys[k + 1] stays valid, and k only moves
        // forward, which is why keys must be in time order.
        if (i % CONTROL_BLOCK == 0) {
            while (k + 2 < keys.size() && t >= keys[k + 1].time) ++k;
            const VoiceKey& a = keys[k];
            const VoiceKey& b = keys[k + 1];
            const float span = b.time - a.time;
            // Two keys at the same time have no span to divide by; u = 1 jumps straight to the
            // later one.
            const float u = span > 0 ? std::clamp((t - a.time) / span, 0.0f, 1.0f) : 1.0f;
            const float s = SmoothStep(u);
            tract.SetVowel(Vowel::Lerp(a.vowel, b.vowel, s).Scaled(settings.tractScale));
            // Halfway from 100 to 400 Hz this gives 200, one octave from each end, where a linear
            // blend would give 250. Both pitches must be above zero.
            pitch = a.pitch * std::pow(b.pitch / a.pitch, u);  // glides evenly in musical steps
            voicing = Lerp(a.voicing, b.voicing, u);
            breath = Lerp(a.breath, b.breath, u);
        }
        const float vibrato = 1.0f + settings.vibratoDepth * SinTurns(settings.vibratoRate * t);
        // Drift and breath draw in turn from one generator, so adding or skipping a White() call
        // changes the rest of the line for the same seed.
        const float drift = 1.0f + settings.jitter * 8.0f * wander.Process(noise.White());
        // The slope of a wave grows with its frequency, so the difference taken below is divided
        // by TWO_PI * pitch to keep loudness even across a glide.
        const float flow = glottis.Next(pitch * vibrato * drift);
        // The lips radiate the flow's derivative: the pulse's closing edge is what we hear.
        const float voiced = (flow - flowPrev) * sampleRate / (TWO_PI * pitch);
        flowPrev = flow;
        // Breath follows the glottis: its gain is 0.6 when closed (flow 0) and 1.0 at full flow.
        const float aspiration = breathTone.Process(noise.White()) * (0.6f + 0.4f * flow);
        out[i] = tract.Process(voiced * voicing + aspiration * breath * 1.5f);
    }
    RemoveDc(out, sampleRate);
    return out;
}

}  // namespace engine::synth
