// The menu music: a bouncy 16-second loop in C major at 120 beats per minute (eight bars of
// C G Am F C G F G) for marimba, round bass, a whistled lead with echo, a soft pad and light
// drums. Every part is written onto the loop with wrap-around, and the echo and the room are run
// in from the loop's own end, so the last sample leads into the first without a seam.
#include <algorithm>
#include <cmath>
#include <map>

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

constexpr float BEAT = 0.5f;  // seconds
constexpr int BEATS_PER_BAR = 4;
constexpr int BARS = 8;
constexpr float LOOP_SECONDS = BEAT * BEATS_PER_BAR * BARS;

struct Note {
    float beat;    // from the start of the loop
    float length;  // beats
    int midi;
    float velocity = 1;
};

// Chord of each bar, as MIDI notes of a triad around middle C, and the bass root.
struct Chord {
    int tones[3];
    int root;
};
constexpr Chord CHORDS[BARS] = {
    {{60, 64, 67}, 48}, {{59, 62, 67}, 43}, {{60, 64, 69}, 45}, {{60, 65, 69}, 41},
    {{60, 64, 67}, 48}, {{59, 62, 67}, 43}, {{60, 65, 69}, 41}, {{59, 62, 65}, 43},
};

// The tune, two bars to a phrase (beats, length in beats, note).
const std::vector<Note>& Melody() {
    static const std::vector<Note> notes = [] {
        const float bars[BARS][8][2] = {
            {{76, 1}, {79, .5f}, {76, .5f}, {72, 1}, {74, .5f}, {76, .5f}},
            {{74, 1}, {71, .5f}, {74, .5f}, {79, 1.5f}, {0, .5f}},
            {{72, 1}, {76, .5f}, {81, .5f}, {79, 1}, {76, .5f}, {72, .5f}},
            {{77, .5f}, {76, .5f}, {74, .5f}, {72, .5f}, {69, 1.5f}, {0, .5f}},
            {{76, .5f}, {76, .5f}, {79, 1}, {84, 1}, {83, .5f}, {79, .5f}},
            {{81, .5f}, {79, .5f}, {77, .5f}, {74, .5f}, {71, 1}, {74, 1}},
            {{72, .5f}, {74, .5f}, {77, 1}, {81, 1}, {79, .5f}, {77, .5f}},
            {{79, 1}, {77, .5f}, {76, .5f}, {74, 2}},
        };
        std::vector<Note> out;
        for (int bar = 0; bar < BARS; ++bar) {
            float beat = static_cast<float>(bar * BEATS_PER_BAR);
            for (const auto& n : bars[bar]) {
                if (n[1] == 0) break;
                if (n[0] > 0) out.push_back({beat, n[1], static_cast<int>(n[0]), 1});
                beat += n[1];
            }
        }
        return out;
    }();
    return notes;
}

class LoopWriter {
public:
    explicit LoopWriter(float sr) : sr_(sr), track_(static_cast<size_t>(LOOP_SECONDS * sr), 0.0f) {}
    void Add(const Samples& s, float beat, float gain) {
        MixIntoLoop(track_, s, static_cast<long>(beat * BEAT * sr_), gain);
    }
    Samples& samples() { return track_; }

private:
    float sr_;
    Samples track_;
};

Samples Marimba(float sr, int midi) {
    const float f = MidiToHz(static_cast<float>(midi));
    Samples s(static_cast<size_t>(0.8f * sr));
    Oscillator a(sr), b(sr), c(sr);
    Noise mallet(static_cast<std::uint32_t>(midi));
    Biquad click(FilterType::BandPass, sr, 2500, 1.0f);
    const float decay = 0.32f * std::pow(440.0f / f, 0.3f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / sr;
        const float attack = std::min(t / 0.0015f, 1.0f);
        s[i] = attack * (a.Next(f) * std::exp(-t / decay) + 0.22f * b.Next(f * 3.93f) * std::exp(-t / 0.045f) +
                         0.05f * c.Next(f * 9.9f) * std::exp(-t / 0.012f)) +
               0.15f * click.Process(mallet.White()) * std::exp(-t / 0.002f);
    }
    return s;
}

Samples Bass(float sr, int midi, float seconds) {
    const float f = MidiToHz(static_cast<float>(midi));
    const Envelope env{0.004f, 0.25f, 0.55f, 0.07f};
    Samples s(static_cast<size_t>(env.Length(seconds) * sr));
    Oscillator body(sr), edge(sr, Waveform::Saw);
    Biquad pluck;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / sr;
        if (i % 32 == 0) pluck.Set(FilterType::LowPass, sr, 350.0f + 1400.0f * std::exp(-t / 0.07f), 1.1f);
        s[i] = env.At(t, seconds) * (body.Next(f) + 0.55f * pluck.Process(edge.Next(f)));
    }
    return s;
}

Samples Pad(float sr, const int (&tones)[3], float seconds, float detune) {
    const Envelope env{0.35f, 0.2f, 0.8f, 0.5f};
    Samples s(static_cast<size_t>(env.Length(seconds) * sr));
    Oscillator osc[6] = {Oscillator(sr, Waveform::Triangle, 0.0f), Oscillator(sr, Waveform::Triangle, 0.3f),
                         Oscillator(sr, Waveform::Triangle, 0.6f), Oscillator(sr, Waveform::Triangle, 0.1f),
                         Oscillator(sr, Waveform::Triangle, 0.4f), Oscillator(sr, Waveform::Triangle, 0.7f)};
    float freq[6];
    for (int k = 0; k < 3; ++k) {
        const float f = MidiToHz(static_cast<float>(tones[k]));
        freq[2 * k] = f * (1.0f + detune);
        freq[2 * k + 1] = f * (1.0f - detune);
    }
    Biquad soft(FilterType::LowPass, sr, 1800, 0.7f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / sr;
        float v = 0;
        for (int k = 0; k < 6; ++k) v += osc[k].Next(freq[k]);
        s[i] = env.At(t, seconds) * soft.Process(v) / 6.0f;
    }
    return s;
}

Samples Kick(float sr) {
    Samples s(static_cast<size_t>(0.35f * sr));
    Oscillator osc(sr);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / sr;
        const float f = 48.0f + 110.0f * std::exp(-t / 0.03f);
        s[i] = std::min(t / 0.001f, 1.0f) * std::exp(-t / 0.12f) * osc.Next(f);
    }
    return s;
}

Samples Clap(float sr) {
    Samples s(static_cast<size_t>(0.3f * sr));
    Noise noise(71);
    Biquad band(FilterType::BandPass, sr, 1500, 0.9f);
    Oscillator tone(sr);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / sr;
        // Three hands a few milliseconds apart, then the room's short tail.
        float env = std::exp(-t / 0.075f);
        for (float at : {0.0f, 0.009f, 0.018f})
            if (t >= at) env += 0.8f * std::exp(-(t - at) / 0.004f);
        s[i] = band.Process(noise.White()) * env * 0.6f + 0.25f * tone.Next(190) * std::exp(-t / 0.04f);
    }
    return s;
}

Samples Hat(float sr, float decay) {
    Samples s(static_cast<size_t>(decay * 5 * sr));
    Noise noise(72);
    Biquad high(FilterType::HighPass, sr, 7000, 0.7f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / sr;
        s[i] = high.Process(noise.White()) * std::exp(-t / decay);
    }
    return s;
}

// The lead is one monophonic voice through the whole loop, so it can glide between notes.
Samples Lead(float sr) {
    const std::vector<Note>& notes = Melody();
    const auto n = static_cast<size_t>(LOOP_SECONDS * sr);
    Samples s(n + static_cast<size_t>(0.5f * sr), 0.0f);  // the last note's release wraps to the start
    Oscillator sine(sr), tri(sr, Waveform::Triangle), second(sr);
    Noise breath(73);
    Biquad breathBand(FilterType::BandPass, sr, 2500, 1.5f);
    OnePole glide;
    glide.SetCutoff(sr, 30.0f);
    glide.Reset(MidiToHz(static_cast<float>(notes.back().midi)));
    const Envelope env{0.02f, 0.15f, 0.75f, 0.09f};
    size_t k = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / sr;
        const float beat = t / BEAT;
        while (k + 1 < notes.size() && beat >= notes[k + 1].beat) ++k;
        const Note& note = notes[k];
        const float since = (beat - note.beat) * BEAT;
        const float held = note.length * BEAT * 0.92f;
        const float target = MidiToHz(static_cast<float>(note.midi));
        const float vib = 1.0f + 0.006f * SinTurns(5.2f * t) * SmoothStep((since - 0.15f) / 0.3f);
        const float f = glide.Process(target) * vib;
        const float a = since >= 0 ? env.At(since, held) : 0.0f;
        s[i] = a * (sine.Next(f) + 0.22f * tri.Next(f) + 0.06f * second.Next(2 * f) +
                    0.03f * breathBand.Process(breath.White()));
    }
    Samples loop(s.begin(), s.begin() + static_cast<long>(n));
    for (size_t i = n; i < s.size(); ++i) loop[i - n] += s[i];
    return loop;
}

// A feedback echo on a loop: what echoes past the end comes back at the start.
Samples LoopEcho(const Samples& x, float sr, float delaySeconds, float feedback) {
    const size_t n = x.size(), d = static_cast<size_t>(delaySeconds * sr);
    Samples y(n, 0.0f);
    OnePole tone;
    tone.SetCutoff(sr, 3000);
    for (int pass = 0; pass < 4; ++pass)  // each pass carries the tail once more round the loop
        for (size_t i = 0; i < n; ++i) y[i] = tone.Process(x[(i + n - d) % n] + feedback * y[(i + n - d) % n]);
    return y;
}

void Pan(Samples& left, Samples& right, const Samples& track, float gain, float pan) {
    const float angle = (pan + 1.0f) * 0.25f * 3.14159265f;
    const float l = gain * std::cos(angle) * 1.41421356f, r = gain * std::sin(angle) * 1.41421356f;
    for (size_t i = 0; i < track.size(); ++i) {
        left[i] += track[i] * l;
        right[i] += track[i] * r;
    }
}

}  // namespace

RenderedSound MenuMusic(float sr) {
    LoopWriter marimba(sr), bass(sr), pad(sr), kick(sr), clap(sr), hats(sr);

    std::map<int, Samples> marimbaNotes;
    auto marimbaNote = [&](int midi) -> const Samples& {
        auto it = marimbaNotes.find(midi);
        if (it == marimbaNotes.end()) it = marimbaNotes.emplace(midi, Marimba(sr, midi)).first;
        return it->second;
    };
    const Samples kickHit = Kick(sr), clapHit = Clap(sr), closedHat = Hat(sr, 0.018f), openHat = Hat(sr, 0.06f);

    for (int bar = 0; bar < BARS; ++bar) {
        const Chord& chord = CHORDS[bar];
        const float b0 = static_cast<float>(bar * BEATS_PER_BAR);
        // Marimba: the low chord tone on the beat, the triad an octave up on every off-beat.
        for (int beat = 0; beat < BEATS_PER_BAR; ++beat) {
            marimba.Add(marimbaNote(chord.tones[beat % 3]), b0 + static_cast<float>(beat), 0.5f);
            for (int tone : chord.tones) marimba.Add(marimbaNote(tone + 12), b0 + static_cast<float>(beat) + 0.5f, 0.3f);
        }
        // Bass: root, a pickup, the fifth, the octave.
        const int r = chord.root;
        const Note line[] = {{0, 0.9f, r}, {1.5f, 0.4f, r}, {2, 0.9f, r + 7}, {3, 0.4f, r + 12}, {3.5f, 0.4f, r + 7}};
        for (const Note& n : line) bass.Add(Bass(sr, n.midi, n.length * BEAT), b0 + n.beat, 1.0f);
        pad.Add(Pad(sr, chord.tones, BEATS_PER_BAR * BEAT * 0.95f, 0.0025f), b0, 1.0f);
        // Drums: kick on one and three, claps on two and four, hats on the eighths.
        kick.Add(kickHit, b0, 1.0f);
        kick.Add(kickHit, b0 + 2, 0.9f);
        if (bar % 2 == 1) kick.Add(kickHit, b0 + 3.5f, 0.55f);
        clap.Add(clapHit, b0 + 1, 1.0f);
        clap.Add(clapHit, b0 + 3, 1.0f);
        if (bar == BARS - 1) clap.Add(clapHit, b0 + 3.5f, 0.6f);
        for (int e = 0; e < 8; ++e) {
            const bool off = e % 2 == 1;
            hats.Add(off && e == 7 ? openHat : closedHat, b0 + 0.5f * static_cast<float>(e), off ? 0.8f : 0.45f);
        }
    }
    const Samples lead = Lead(sr);
    const Samples echo = LoopEcho(lead, sr, 0.75f * BEAT, 0.35f);

    const size_t n = marimba.samples().size();
    Samples left(n, 0.0f), right(n, 0.0f);
    Pan(left, right, marimba.samples(), 0.34f, -0.35f);
    Pan(left, right, bass.samples(), 0.42f, 0.0f);
    Pan(left, right, pad.samples(), 0.22f, 0.3f);
    Pan(left, right, kick.samples(), 0.7f, 0.0f);
    Pan(left, right, clap.samples(), 0.3f, 0.1f);
    Pan(left, right, hats.samples(), 0.1f, 0.45f);
    Pan(left, right, lead, 0.3f, 0.05f);
    Pan(left, right, echo, 0.12f, -0.6f);

    // The room: fed from every tonal part, run in over the loop's last seconds first.
    Samples send(n, 0.0f);
    for (size_t i = 0; i < n; ++i)
        send[i] = 0.3f * marimba.samples()[i] + 0.3f * lead[i] + 0.25f * clap.samples()[i] + 0.3f * pad.samples()[i];
    Reverb roomL(sr, 0.7f, 0.45f), roomR(sr, 0.7f, 0.45f, 23);
    const size_t runIn = static_cast<size_t>(3.0f * sr);
    for (size_t i = n - runIn; i < n; ++i) {
        roomL.Process(send[i]);
        roomR.Process(send[i]);
    }
    for (size_t i = 0; i < n; ++i) {
        left[i] += 0.5f * roomL.Process(send[i]);
        right[i] += 0.5f * roomR.Process(send[i]);
    }

    RenderedSound out;
    out.channels = 2;
    out.samples.resize(2 * n);
    float peak = 0;
    for (size_t i = 0; i < n; ++i) peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    const float k = peak > 0 ? PEAK / peak : 1.0f;
    for (size_t i = 0; i < n; ++i) {
        out.samples[2 * i] = left[i] * k;
        out.samples[2 * i + 1] = right[i] * k;
    }
    return out;
}

}  // namespace game::recipes
