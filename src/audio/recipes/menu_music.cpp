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

// The loop being written: interleaved stereo plus the mono send to the room. Sounds written past
// the end wrap to the start.
class LoopBus {
public:
    explicit LoopBus(float sr) : sr_(sr), frames_(static_cast<size_t>(LOOP_SECONDS * sr)) {
        stereo_.assign(2 * frames_, 0.0f);
        send_.assign(frames_, 0.0f);
    }
    // pan -1 (left) .. 1 (right), constant power.
    void Add(const Samples& s, float beat, float gain, float pan, float send) {
        const float angle = (pan + 1.0f) * 0.25f * std::numbers::pi_v<float>;
        const float l = gain * std::cos(angle) * std::numbers::sqrt2_v<float>;
        const float r = gain * std::sin(angle) * std::numbers::sqrt2_v<float>;
        const float g = gain * send;
        // In at most two straight runs (to the loop's end, then from its start), so they vectorise.
        const size_t start = static_cast<size_t>(beat * BEAT * sr_) % frames_;
        for (size_t done = 0; done < s.size();) {
            const size_t at = (start + done) % frames_;
            const size_t n = std::min(s.size() - done, frames_ - at);
            const float* src = s.data() + done;
            float* lr = stereo_.data() + 2 * at;
            for (size_t i = 0; i < n; ++i) {
                lr[2 * i] += src[i] * l;
                lr[2 * i + 1] += src[i] * r;
            }
            if (g != 0) {
                float* sendTo = send_.data() + at;
                for (size_t i = 0; i < n; ++i) sendTo[i] += src[i] * g;
            }
            done += n;
        }
    }
    size_t frames() const { return frames_; }
    Samples& stereo() { return stereo_; }
    const Samples& send() const { return send_; }

private:
    float sr_;
    size_t frames_;
    Samples stereo_, send_;
};

Samples Marimba(float sr, int midi) {
    const float f = MidiToHz(static_cast<float>(midi));
    Samples s(static_cast<size_t>(0.8f * sr));
    SteadySine a(sr, f), b(sr, f * 3.93f), c(sr, f * 9.9f);
    Noise mallet(static_cast<std::uint32_t>(midi));
    Biquad click(FilterType::BandPass, sr, 2500, 1.0f);
    // Each partial decays by a constant factor per sample.
    const float decay = 0.32f * std::pow(440.0f / f, 0.3f);
    const float ka = std::exp(-1.0f / (decay * sr)), kb = std::exp(-1.0f / (0.045f * sr)),
                kc = std::exp(-1.0f / (0.012f * sr)), kd = std::exp(-1.0f / (0.002f * sr));
    float ga = 1, gb = 0.35f, gc = 0.07f, gd = 0.18f;
    const size_t attack = static_cast<size_t>(0.0015f * sr), clickLength = static_cast<size_t>(0.02f * sr);
    for (size_t i = 0; i < s.size(); ++i) {
        const float rise = i < attack ? static_cast<float>(i) / static_cast<float>(attack) : 1.0f;
        s[i] = rise * (ga * a.Next() + gb * b.Next() + gc * c.Next());
        if (i < clickLength) s[i] += gd * click.Process(mallet.White());
        ga *= ka, gb *= kb, gc *= kc, gd *= kd;
    }
    FadeEdges(s, sr, 0, 0.05f);
    return s;
}

// A small metal bar: bright, long, with the bar's inharmonic overtone.
Samples Glockenspiel(float sr, int midi) {
    const float f = MidiToHz(static_cast<float>(midi));
    Samples s(static_cast<size_t>(0.7f * sr));
    SteadySine a(sr, f), b(sr, f * 2.76f);
    const float ka = std::exp(-1.0f / (0.3f * sr)), kb = std::exp(-1.0f / (0.06f * sr));
    float ga = 1, gb = 0.4f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float rise = i < 48 ? static_cast<float>(i) / 48.0f : 1.0f;
        s[i] = rise * (ga * a.Next() + gb * b.Next());
        ga *= ka, gb *= kb;
    }
    FadeEdges(s, sr, 0, 0.05f);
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
        if (i % 32 == 0 && t < 0.4f)
            pluck.Set(FilterType::LowPass, sr, 350.0f + 1400.0f * std::exp(-t / 0.07f), 1.1f);
        s[i] = env.At(t, seconds) * (body.Next(f) + 0.55f * pluck.Process(edge.Next(f)));
    }
    return s;
}

Samples Pad(float sr, const int (&tones)[3], float seconds, float detune) {
    const Envelope env{0.35f, 0.2f, 0.8f, 0.5f};
    Samples s(static_cast<size_t>(env.Length(seconds) * sr));
    // The root doubled a hair apart for a slow shimmer; the other tones single.
    const float root = MidiToHz(static_cast<float>(tones[0]));
    const float freq[4] = {root * (1.0f + detune), root * (1.0f - detune),
                           MidiToHz(static_cast<float>(tones[1])), MidiToHz(static_cast<float>(tones[2]))};
    Oscillator osc[4] = {Oscillator(sr, Waveform::Triangle, 0.0f), Oscillator(sr, Waveform::Triangle, 0.5f),
                         Oscillator(sr, Waveform::Triangle, 0.25f),
                         Oscillator(sr, Waveform::Triangle, 0.75f)};
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / sr;
        const float v = 0.5f * (osc[0].Next(freq[0]) + osc[1].Next(freq[1])) + osc[2].Next(freq[2]) +
                        osc[3].Next(freq[3]);
        s[i] = env.At(t, seconds) * v / 3.0f;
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
    FadeEdges(s, sr, 0, 0.05f);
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
    FadeEdges(s, sr, 0, 0.05f);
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
    FadeEdges(s, sr, 0, decay);
    return s;
}

// The lead is one monophonic voice through the whole loop, so it can glide between notes.
Samples Lead(float sr) {
    const std::vector<Note>& notes = Melody();
    const auto n = static_cast<size_t>(LOOP_SECONDS * sr);
    Samples s(n + static_cast<size_t>(0.5f * sr), 0.0f);  // the last note's release wraps to the start
    Phasor tone(sr);
    OnePole glide;
    glide.SetCutoff(sr, 30.0f);
    glide.Reset(MidiToHz(static_cast<float>(notes.back().midi)));
    const Envelope env{0.02f, 0.15f, 0.75f, 0.09f};
    size_t k = 0, targetNote = notes.size();
    float target = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / sr;
        const float beat = t / BEAT;
        while (k + 1 < notes.size() && beat >= notes[k + 1].beat) ++k;
        const Note& note = notes[k];
        const float since = (beat - note.beat) * BEAT;
        const float held = note.length * BEAT * 0.92f;
        if (k != targetNote) {
            targetNote = k;
            target = MidiToHz(static_cast<float>(note.midi));
        }
        const float f = glide.Process(target);
        if (i % 16 == 0) {
            const float vib = 1.0f + 0.006f * SinTurns(5.2f * t) * SmoothStep((since - 0.15f) / 0.3f);
            tone.SetFrequency(f * vib);
        }
        const float a = since >= 0 ? env.At(since, held) : 0.0f;
        // A flute-like tone: the fundamental with a little of its second and third harmonics.
        tone.Next();
        s[i] = a * (tone.Sin() + 0.1f * tone.Sin2() + 0.07f * tone.Sin3());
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
    // Run in over the loop's last eight echoes first (what is left of them after that is below
    // -35 dB), then once round: the echoes of the loop's end reach its start.
    const size_t runIn = std::min(n, 8 * d);
    for (size_t i = n - runIn; i < n; ++i) {
        const size_t from = (i + n - d) % n;
        y[i] = tone.Process(x[from] + feedback * y[from]);
    }
    for (size_t i = 0; i < n; ++i) {
        const size_t from = i >= d ? i - d : i + n - d;
        y[i] = tone.Process(x[from] + feedback * y[from]);
    }
    return y;
}

}  // namespace

RenderedSound MenuMusic(float sr) {
    LoopBus bus(sr);

    // Notes, chords and hits that repeat are rendered once.
    std::map<int, Samples> marimbaNotes;
    auto marimbaNote = [&](int midi) -> const Samples& {
        auto it = marimbaNotes.find(midi);
        if (it == marimbaNotes.end()) it = marimbaNotes.emplace(midi, Marimba(sr, midi)).first;
        return it->second;
    };
    std::map<const Chord*, Samples> chordHits;
    auto chordHit = [&](const Chord& chord) -> const Samples& {
        for (auto& [c, samples] : chordHits)
            if (std::equal(std::begin(c->tones), std::end(c->tones), std::begin(chord.tones))) return samples;
        Samples hit;
        for (int tone : chord.tones) MixInto(hit, marimbaNote(tone + 12), 0);
        return chordHits.emplace(&chord, std::move(hit)).first->second;
    };
    std::map<std::pair<int, float>, Samples> bassNotes;
    auto bassNote = [&](int midi, float beats) -> const Samples& {
        auto it = bassNotes.find({midi, beats});
        if (it == bassNotes.end())
            it = bassNotes.emplace(std::pair{midi, beats}, Bass(sr, midi, beats * BEAT)).first;
        return it->second;
    };
    std::map<const Chord*, Samples> padChords;
    auto padChord = [&](const Chord& chord) -> const Samples& {
        for (auto& [c, samples] : padChords)
            if (std::equal(std::begin(c->tones), std::end(c->tones), std::begin(chord.tones))) return samples;
        return padChords.emplace(&chord, Pad(sr, chord.tones, BEATS_PER_BAR * BEAT * 0.95f, 0.0025f))
            .first->second;
    };
    const Samples kickHit = Kick(sr), clapHit = Clap(sr), closedHat = Hat(sr, 0.018f),
                  openHat = Hat(sr, 0.06f);

    for (int bar = 0; bar < BARS; ++bar) {
        const Chord& chord = CHORDS[bar];
        const float b0 = static_cast<float>(bar * BEATS_PER_BAR);
        // Marimba, left of centre: the low chord tone on the beat, the triad an octave up on the off-beats.
        for (int beat = 0; beat < BEATS_PER_BAR; ++beat) {
            const float at = b0 + static_cast<float>(beat);
            bus.Add(marimbaNote(chord.tones[beat % 3]), at, 0.17f, -0.35f, 0.3f);
            bus.Add(chordHit(chord), at + 0.5f, 0.1f, -0.35f, 0.3f);
        }
        // Bass: root, a pickup, the fifth, the octave, the fifth.
        const int r = chord.root;
        const Note line[] = {
            {0, 0.9f, r}, {1.5f, 0.4f, r}, {2, 0.9f, r + 7}, {3, 0.4f, r + 12}, {3.5f, 0.4f, r + 7}};
        for (const Note& n : line) bus.Add(bassNote(n.midi, n.length), b0 + n.beat, 0.34f, 0.0f, 0.0f);
        bus.Add(padChord(chord), b0, 0.22f, 0.3f, 0.3f);
        // Drums: kick on one and three, claps on two and four, hats on the eighths.
        bus.Add(kickHit, b0, 0.45f, 0.0f, 0.0f);
        bus.Add(kickHit, b0 + 2, 0.42f, 0.0f, 0.0f);
        if (bar % 2 == 1) bus.Add(kickHit, b0 + 3.5f, 0.25f, 0.0f, 0.0f);
        bus.Add(clapHit, b0 + 1, 0.3f, 0.1f, 0.25f);
        bus.Add(clapHit, b0 + 3, 0.3f, 0.1f, 0.25f);
        if (bar == BARS - 1) bus.Add(clapHit, b0 + 3.5f, 0.18f, 0.1f, 0.25f);
        for (int e = 0; e < 8; ++e) {
            const bool off = e % 2 == 1;
            bus.Add(off && e == 7 ? openHat : closedHat, b0 + 0.5f * static_cast<float>(e),
                    off ? 0.2f : 0.11f, 0.45f, 0.1f);
        }
    }
    // In the second half a glockenspiel doubles the tune an octave up.
    for (const Note& note : Melody())
        if (note.beat >= BARS / 2 * BEATS_PER_BAR)
            bus.Add(Glockenspiel(sr, note.midi + 12), note.beat, 0.11f, 0.5f, 0.35f);
    const Samples lead = Lead(sr);
    bus.Add(lead, 0, 0.3f, 0.05f, 0.3f);
    bus.Add(LoopEcho(lead, sr, 0.75f * BEAT, 0.35f), 0, 0.12f, -0.6f, 0.0f);

    // The room. Its tail is dark, so it runs at half the rate (half the work) and is interpolated
    // back; it is run in over the loop's last seconds first, so its tail crosses the seam.
    const size_t n = bus.frames(), half = n / 2, runIn = static_cast<size_t>(1.5f * sr / 2);
    const Samples& send = bus.send();
    Samples& out = bus.stereo();
    // One room for both sides; the right hears it a few milliseconds later, which is what makes it wide.
    Reverb room(sr / 2, 0.7f, 0.45f);
    auto sendAt = [&](size_t j) { return 0.5f * (send[2 * j] + send[2 * j + 1]); };
    Samples wet(half);
    for (size_t j = half - runIn; j < half; ++j) room.Process(sendAt(j));
    for (size_t j = 0; j < half; ++j) wet[j] = room.Process(sendAt(j));
    const size_t lag = static_cast<size_t>(0.011f * sr / 2);
    for (size_t j = 0; j < half; ++j) {
        const size_t prev = j ? j - 1 : half - 1, late = (j + half - lag) % half,
                     latePrev = late ? late - 1 : half - 1;
        out[4 * j] += 0.25f * (wet[prev] + wet[j]);
        out[4 * j + 1] += 0.25f * (wet[latePrev] + wet[late]);
        out[4 * j + 2] += 0.5f * wet[j];
        out[4 * j + 3] += 0.5f * wet[late];
    }

    Normalize(out, PEAK);
    return {2, std::move(out)};
}

}  // namespace game::recipes
