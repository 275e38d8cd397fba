// The cartoon voice lines, sung by the formant voice: each line is a list of mouth shapes and
// pitches in time, with the glottis opening and closing between syllables.
#include <algorithm>
#include <cmath>

#include "engine/audio/synth/formant_voice.hpp"
#include "engine/audio/synth/reverb.hpp"
#include "engine/audio/synth/sample_ops.hpp"
#include "src/audio/recipes/sound_recipes.hpp"

namespace game::recipes {

using namespace engine::synth;

namespace {

Samples InRoom(const Samples& dry, float sr, float wet, float size, float tail = 0.35f) {
    Samples out(dry.size() + static_cast<size_t>(tail * sr), 0.0f);
    Reverb room(sr, size, 0.5f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float x = i < dry.size() ? dry[i] : 0.0f;
        out[i] = x + wet * room.Process(x);
    }
    return out;
}

// Normalize runs last because the two steps before it change the samples, so a peak set earlier
// might no longer hold.
RenderedSound Finish(Samples s, float sr) {
    RemoveDc(s, sr);
    FadeEdges(s, sr, 0.002f, 0.05f);
    Normalize(s, PEAK);
    return {1, std::move(s)};
}

// Works on its own copy, so one melody can serve several singers. The key put in front makes the
// delayed list start at time 0 again, at the first scaled pitch: with factor 1.26 and delay 0.014,
// a first key of 250 at 0 moves to 315 at 0.014. The list must not be empty, since front() is
// read.
std::vector<VoiceKey> Transposed(std::vector<VoiceKey> keys, float factor, float delay) {
    for (VoiceKey& k : keys) {
        k.pitch *= factor;
        k.time += delay;
    }
    keys.insert(keys.begin(), VoiceKey{0.0f, keys.front().vowel, keys.front().pitch, 0, 0});
    return keys;
}

}  // namespace

RenderedSound AyAyAy(float sr) {
    // A little lament, "ay, ay, aaay": each "ay" slides from "ah" to "ee" and falls in pitch.
    const Vowel A = Vowel::A(), I = Vowel::I();
    // The three syllables start at 0, 0.34 and 0.69 s. The fourth value is 0 at both ends of each,
    // which keeps them apart. Pitch falls from 540 to 425, 510 to 400 and 480 to 250, so the last
    // is the longest and deepest.
    const std::vector<VoiceKey> keys = {
        {0.00f, A, 540, 0, 0.3f},    {0.03f, A, 540, 1, 0.1f},     {0.13f, A, 520, 1, 0.1f},
        {0.25f, I, 440, 0.9f, 0.1f}, {0.29f, I, 425, 0, 0.05f},    {0.34f, A, 510, 0, 0.3f},
        {0.37f, A, 510, 1, 0.1f},    {0.47f, A, 490, 1, 0.1f},     {0.59f, I, 410, 0.9f, 0.1f},
        {0.63f, I, 400, 0, 0.05f},   {0.69f, A, 480, 0, 0.3f},     {0.72f, A, 480, 1, 0.1f},
        {0.90f, A, 440, 1, 0.12f},   {1.18f, I, 300, 0.8f, 0.15f}, {1.34f, I, 250, 0, 0.05f},
    };
    VoiceSettings voice;
    voice.tractScale = 1.2f;
    voice.vibratoDepth = 0.018f;
    voice.vibratoRate = 6.0f;
    voice.seed = 61;
    return Finish(InRoom(SingVoice(sr, voice, keys), sr, 0.18f, 0.35f), sr);
}

RenderedSound EvilLaugh(float sr) {
    // "Mwa-ha-ha-ha-haaa": a low pressed voice, each "ha" a puff of breath opening into the vowel.
    const Vowel A = Vowel::A(), U = Vowel::U();
    std::vector<VoiceKey> keys = {
        {0.00f, U, 120, 0, 0},     {0.03f, U, 125, 0.45f, 0},    {0.12f, U, 135, 0.45f, 0},
        {0.19f, A, 155, 1, 0.05f}, {0.38f, A, 138, 0.9f, 0.05f}, {0.44f, A, 132, 0, 0},
    };
    // Each pass writes keys up to t + 0.2 and then moves on by 0.23, leaving a gap of 0.03 s
    // between puffs. They start at 0.47, 0.70, 0.93 and 1.16.
    float t = 0.47f;
    for (float pitch : {178.0f, 170.0f, 162.0f, 154.0f}) {
        keys.push_back({t, A, pitch, 0, 0.9f});
        keys.push_back({t + 0.055f, A, pitch, 0.15f, 0.8f});
        keys.push_back({t + 0.08f, A, pitch, 1, 0.15f});
        keys.push_back({t + 0.17f, A, pitch * 0.93f, 0.9f, 0.1f});
        keys.push_back({t + 0.2f, A, pitch * 0.9f, 0, 0});
        t += 0.23f;
    }
    // The closing "haaa" starts where the loop left t, at 1.39, and falls from 168 to 92 by 2.09.
    // Adding or removing a short "ha" moves it along.
    keys.push_back({t, A, 168, 0, 0.9f});
    keys.push_back({t + 0.06f, A, 168, 0.2f, 0.8f});
    keys.push_back({t + 0.09f, A, 168, 1, 0.15f});
    keys.push_back({t + 0.45f, A, 120, 0.9f, 0.2f});
    keys.push_back({t + 0.7f, A, 92, 0, 0.1f});
    VoiceSettings voice;
    voice.tractScale = 0.88f;
    voice.openQuotient = 0.5f;
    voice.vibratoDepth = 0.03f;
    voice.vibratoRate = 6.5f;
    voice.seed = 62;
    return Finish(InRoom(SingVoice(sr, voice, keys), sr, 0.3f, 0.6f, 0.5f), sr);
}

RenderedSound Ole(float sr) {
    // "O-lé!": a short "o", the tongue's "l", then a long bright rising "é", shouted by three.
    const Vowel O = Vowel::O(), L = Vowel::L(), E = Vowel::E();
    const std::vector<VoiceKey> line = {
        {0.00f, O, 250, 0, 0.2f},      {0.03f, O, 262, 0.55f, 0.05f}, {0.17f, O, 272, 0.55f, 0.05f},
        {0.21f, L, 285, 0.35f, 0},     {0.26f, E, 330, 0.9f, 0.05f},  {0.45f, E, 392, 1, 0.05f},
        {0.75f, E, 375, 0.95f, 0.08f}, {0.86f, E, 335, 0, 0.05f},
    };
    Samples crowd;
    // The second singer is about a major third above the first and the third a fourth below,
    // entering 14 and 27 ms late. The gains set only their balance, as Finish levels the sum.
    const struct {
        float pitch, delay, scale, gain;
    } voices[] = {{1.0f, 0.0f, 1.0f, 1.0f}, {1.26f, 0.014f, 1.1f, 0.6f}, {0.75f, 0.027f, 0.92f, 0.7f}};
    std::uint32_t seed = 63;
    for (const auto& v : voices) {
        VoiceSettings voice;
        voice.tractScale = v.scale;
        voice.vibratoDepth = 0.015f;
        voice.seed = seed++;
        MixInto(crowd, SingVoice(sr, voice, Transposed(line, v.pitch, v.delay)), 0, v.gain);
    }
    return Finish(InRoom(crowd, sr, 0.25f, 0.5f), sr);
}

}  // namespace game::recipes
