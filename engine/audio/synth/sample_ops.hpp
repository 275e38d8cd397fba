#pragma once
// Whole-buffer operations on mono float samples, used to assemble and finish recipes.
#include <vector>

namespace engine::synth {

using Samples = std::vector<float>;

// Adds `src` × gain into `dst` from sample `offset`, growing `dst` as needed.
void MixInto(Samples& dst, const Samples& src, long offset, float gain = 1.0f);
// As MixInto, but samples past `dst`'s end wrap to its start: seamless loops.
void MixIntoLoop(Samples& dst, const Samples& src, long offset, float gain = 1.0f);
float Peak(const Samples& s);
float Rms(const Samples& s);
// Scales so that the highest absolute sample is `peak`.
void Normalize(Samples& s, float peak);
// Linear fades of `seconds` at the ends, against clicks.
void FadeEdges(Samples& s, float sampleRate, float inSeconds, float outSeconds);
// Gentle saturation that never exceeds ±1.
void SoftClip(Samples& s, float drive = 1.0f);
// Removes any offset from zero (a one-pole high-pass at a few Hz).
void RemoveDc(Samples& s, float sampleRate);

}  // namespace engine::synth
