// Short effects: each is a few oscillators, envelopes and filters, finished to a common peak.
#include <algorithm>
#include <cmath>

#include "engine/audio/synth/biquad.hpp"
#include "engine/audio/synth/envelope.hpp"
#include "engine/audio/synth/noise.hpp"
#include "engine/audio/synth/oscillator.hpp"
#include "engine/audio/synth/reverb.hpp"
#include "engine/audio/synth/sample_ops.hpp"
#include "engine/audio/synth/synth_math.hpp"
#include "src/audio/recipes/sound_recipes.hpp"

namespace game::recipes {

using namespace engine::synth;

namespace {

size_t Count(float seconds, float sr) {
    return static_cast<size_t>(seconds * sr);
}

RenderedSound Finish(Samples s, float sr, float peak = PEAK) {
    RemoveDc(s, sr);
    FadeEdges(s, sr, 0.0005f, 0.01f);
    Normalize(s, peak);
    return {1, std::move(s)};
}

// A rounded "bloop": a sine whose pitch jumps up as it fades, like a bubble closing.
Samples Bloop(float sr, float fromHz, float toHz, float seconds, float sweep = 0.03f) {
    Samples s(Count(seconds, sr));
    Oscillator osc(sr);
    Oscillator overtone(sr, Waveform::Sine, 0.25f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / sr;
        const float rise = 1.0f - std::exp(-t / sweep);
        const float f = fromHz * std::pow(toHz / fromHz, rise);
        const float env = std::min(t / 0.0015f, 1.0f) * std::exp(-t / (seconds * 0.3f));
        s[i] = env * (osc.Next(f) + 0.18f * overtone.Next(2 * f) * std::exp(-t / 0.01f));
    }
    return s;
}

// A small bell: a sine with two inharmonic partials that die away faster than the fundamental.
Samples Bell(float sr, float hz, float seconds, float brightness = 1.0f) {
    Samples s(Count(seconds, sr));
    SteadySine a(sr, hz), b(sr, hz * 2.76f), c(sr, hz * 5.40f);
    const float ka = std::exp(-1.0f / (seconds * 0.28f * sr)), kb = std::exp(-1.0f / (seconds * 0.1f * sr)),
                kc = std::exp(-1.0f / (seconds * 0.05f * sr));
    float ga = 1, gb = 0.35f * brightness, gc = 0.12f * brightness;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / sr;
        const float attack = std::min(t / 0.002f, 1.0f);
        s[i] = attack * (ga * a.Next() + gb * b.Next() + gc * c.Next());
        ga *= ka, gb *= kb, gc *= kc;
    }
    return s;
}

}  // namespace

RenderedSound ButtonClick(float sr) {
    // A soft wooden "tock": two resonant modes, struck, plus a breath of contact noise.
    Samples s(Count(0.07f, sr));
    Oscillator body(sr), mode(sr);
    Noise noise(11);
    Biquad contact(FilterType::BandPass, sr, 3500, 1.2f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / sr;
        const float f = 1250.0f * (1.0f + 0.25f * std::exp(-t / 0.004f));
        s[i] = body.Next(f) * std::exp(-t / 0.012f) + 0.35f * mode.Next(f * 2.8f) * std::exp(-t / 0.005f) +
               0.5f * contact.Process(noise.White()) * std::exp(-t / 0.0015f);
    }
    return Finish(std::move(s), sr);
}

RenderedSound Locked(float sr) {
    // Two low, muffled knocks, the second lower: a door that stays shut.
    Samples s(Count(0.26f, sr));
    Oscillator body(sr, Waveform::Triangle), second(sr);
    Biquad muffle(FilterType::LowPass, sr, 900, 0.7f);
    for (const float start : {0.0f, 0.12f}) {
        const float hz = start == 0.0f ? 210.0f : 165.0f;
        for (size_t i = Count(start, sr); i < s.size(); ++i) {
            const float t = static_cast<float>(i) / sr - start;
            const float env = std::min(t / 0.002f, 1.0f) * std::exp(-t / 0.035f);
            s[i] +=
                env * (body.Next(hz * (1.0f + 0.3f * std::exp(-t / 0.006f))) + 0.3f * second.Next(hz * 2.1f));
        }
    }
    for (float& v : s) v = muffle.Process(v);
    return Finish(std::move(s), sr);
}

RenderedSound Whistle(float sr) {
    // A slide whistle swooping up, with a little vibrato and the breath of the player.
    const float length = 0.62f;
    Samples s(Count(length, sr));
    Oscillator tone(sr), second(sr);
    Noise noise(21);
    Biquad breath;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / sr;
        const float u = std::min(t / 0.48f, 1.0f);
        const float glide = u * u * (3 - 2 * u);
        float f = 620.0f * std::pow(2050.0f / 620.0f, glide);
        f *= 1.0f + 0.012f * SinTurns(6.5f * t) * std::min(t / 0.2f, 1.0f);
        if (i % 32 == 0) breath.Set(FilterType::BandPass, sr, f, 6.0f);
        const float env = std::min(t / 0.03f, 1.0f) * std::min((length - t) / 0.09f, 1.0f);
        s[i] = env * (tone.Next(f) + 0.07f * second.Next(2 * f) + 0.5f * breath.Process(noise.White()));
    }
    return Finish(std::move(s), sr);
}

RenderedSound Draw(float sr) {
    // Felt tip on paper: bright noise in short irregular strokes.
    const float length = 0.6f;
    Samples s(Count(length, sr));
    Noise noise(31), wobble(32);
    Biquad tone(FilterType::BandPass, sr, 2800, 0.9f);
    Biquad air(FilterType::HighPass, sr, 1200);
    OnePole strokes;
    strokes.SetCutoff(sr, 14.0f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / sr;
        const float pressure =
            0.55f + 0.45f * SinTurns(7.3f * t) + 0.3f * strokes.Process(wobble.White() * 4.0f);
        const float env = std::min(t / 0.03f, 1.0f) * std::min((length - t) / 0.05f, 1.0f);
        s[i] = env * std::max(pressure, 0.1f) * air.Process(tone.Process(noise.Pink()));
    }
    return Finish(std::move(s), sr, 0.5f);  // a texture, kept under the other effects
}

RenderedSound Pop(float sr) {
    return Finish(Bloop(sr, 330, 980, 0.11f), sr);
}

RenderedSound Boing(float sr) {
    // A spring: a twangy tone whose pitch wobbles fast and settles, rising a little as it rings.
    const float length = 0.7f;
    Samples s(Count(length, sr));
    Oscillator tone(sr, Waveform::Triangle), twang(sr, Waveform::Saw);
    Biquad resonance;
    Biquad soften(FilterType::LowPass, sr, 3000, 0.7f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / sr;
        const float wobble = 0.28f * std::exp(-t / 0.22f) * SinTurns(13.0f * t);
        const float f = 205.0f * (1.0f + 0.3f * t) * (1.0f + wobble);
        if (i % 32 == 0)
            resonance.Set(FilterType::BandPass, sr, 900.0f + 1400.0f * std::exp(-t / 0.08f), 5.0f);
        const float env = std::min(t / 0.003f, 1.0f) * std::exp(-t / 0.2f);
        const float body = tone.Next(f) + 0.9f * resonance.Process(twang.Next(f));
        s[i] = env * soften.Process(body);
    }
    return Finish(std::move(s), sr);
}

RenderedSound CollectStar(float sr) {
    // A quick rising sparkle (C6 E6 G6 C7) of little bells in a small room.
    const float notes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
    Samples dry(Count(1.0f, sr), 0.0f);
    for (int n = 0; n < 4; ++n)
        MixInto(dry, Bell(sr, notes[n], 0.7f, n == 3 ? 1.0f : 0.7f), Count(0.055f * n, sr),
                n == 3 ? 1.0f : 0.7f);
    Oscillator shimmer(sr);
    for (size_t i = Count(0.165f, sr); i < dry.size(); ++i) {
        const float t = static_cast<float>(i) / sr - 0.165f;
        dry[i] += 0.12f * shimmer.Next(4186.0f) * std::exp(-t / 0.12f) * (0.6f + 0.4f * SinTurns(18.0f * t));
    }
    Reverb room(sr, 0.45f, 0.5f);
    Samples s(dry.size());
    for (size_t i = 0; i < s.size(); ++i) s[i] = dry[i] + 0.35f * room.Process(dry[i]);
    return Finish(std::move(s), sr);
}

RenderedSound PopHearts(float sr) {
    // A burst of hearts: bubbly pops climbing in pitch, sprinkled with bright pings.
    Samples s(Count(0.9f, sr), 0.0f);
    Noise scatter(41);
    const float base[] = {420, 520, 610, 700, 820, 940, 1100};
    for (int n = 0; n < 7; ++n) {
        const float at = 0.05f * n + 0.012f * scatter.Unit();
        MixInto(s, Bloop(sr, base[n], base[n] * 2.6f, 0.12f, 0.025f), Count(at, sr), 0.8f);
    }
    const float pings[] = {2093.0f, 2637.0f, 3136.0f};
    for (int n = 0; n < 3; ++n)
        MixInto(s, Bell(sr, pings[n], 0.4f, 0.5f), Count(0.12f + 0.09f * n, sr), 0.18f);
    return Finish(std::move(s), sr);
}

RenderedSound HeartBeat(float sr) {
    // "Lub-dub": two soft low thumps; a touch of saturation lets small speakers carry them.
    Samples s(Count(0.85f, sr), 0.0f);
    auto thump = [&](float at, float hz, float decay, float gain) {
        Samples t(Count(decay * 12, sr));
        Oscillator osc(sr), body(sr);
        Noise noise(51);
        Biquad knock(FilterType::LowPass, sr, 500, 0.7f);
        for (size_t i = 0; i < t.size(); ++i) {
            const float x = static_cast<float>(i) / sr;
            const float f = hz * (1.0f + 0.6f * std::exp(-x / 0.02f));
            const float env = std::min(x / 0.006f, 1.0f) * std::exp(-x / decay);
            // The body's second mode gives the thump a pitch that small speakers can reproduce.
            t[i] = env * (osc.Next(f) + 0.45f * body.Next(2.3f * f) * std::exp(-x / (decay * 0.6f)) +
                          0.3f * knock.Process(noise.White()) * std::exp(-x / 0.015f));
        }
        MixInto(s, t, Count(at, sr), gain);
    };
    thump(0.0f, 62, 0.06f, 1.0f);
    thump(0.2f, 70, 0.05f, 0.75f);
    SoftClip(s, 2.5f);
    Biquad warmth(FilterType::LowPass, sr, 900, 0.7f);
    for (float& v : s) v = warmth.Process(v);
    return Finish(std::move(s), sr);
}

}  // namespace game::recipes
