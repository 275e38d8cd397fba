/*
 * Mixes, measures and finishes sample buffers in place. Only MixInto changes a buffer's length.
 * Normalize takes its scale from Peak, so it belongs after mixing, and the filters and fades
 * assume a mono buffer because they treat neighbouring samples as consecutive in time.
 */
#include "engine/audio/synth/sample_ops.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/synth/synth_math.hpp"

namespace engine::synth {

void MixInto(Samples& dst, const Samples& src, long offset, float gain) {
    // A negative offset moves the whole source to the start; its head is not cut off.
    if (offset < 0) offset = 0;
    const size_t end = static_cast<size_t>(offset) + src.size();
    if (dst.size() < end) dst.resize(end, 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[static_cast<size_t>(offset) + i] += src[i] * gain;
}

void MixIntoLoop(Samples& dst, const Samples& src, long offset, float gain) {
    const long n = static_cast<long>(dst.size());
    if (n == 0) return;
    // The second modulo brings negative offsets into range: -3 in a loop of 10 starts at 7. A
    // source longer than the loop wraps as often as needed.
    long j = ((offset % n) + n) % n;
    for (float v : src) {
        dst[static_cast<size_t>(j)] += v * gain;
        if (++j == n) j = 0;
    }
}

float Peak(const Samples& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

float Rms(const Samples& s) {
    if (s.empty()) return 0;
    // Summed in double so that long buffers do not lose small squares to rounding.
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

void Normalize(Samples& s, float peak) {
    const float p = Peak(s);
    // Silence has no peak to scale from and is left as it is.
    if (p <= 0) return;
    const float k = peak / p;
    for (float& v : s) v *= k;
}

void FadeEdges(Samples& s, float sampleRate, float inSeconds, float outSeconds) {
    const size_t n = s.size();
    // Each fade is capped at the buffer length, and a zero-length one skips its loop and thus the
    // division. Where the two overlap, both gains apply.
    const size_t in = std::min(n, static_cast<size_t>(inSeconds * sampleRate));
    const size_t out = std::min(n, static_cast<size_t>(outSeconds * sampleRate));
    for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) s[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void SoftClip(Samples& s, float drive) {
    // Scales full input back to exactly full output; with drive 1, an input of 0.5 comes out near
    // 0.61. Drive must not be zero.
    const float norm = 1.0f / std::tanh(drive);
    for (float& v : s) v = std::tanh(std::clamp(v, -1.0f, 1.0f) * drive) * norm;
}

void RemoveDc(Samples& s, float sampleRate) {
    // Sets the corner near 5 Hz: r is about 0.99935 at 48 kHz.
    const float r = 1.0f - TWO_PI * 5.0f / sampleRate;
    float x1 = 0, y1 = 0;
    for (float& v : s) {
        const float y = v - x1 + r * y1;
        x1 = v;
        y1 = y;
        v = y;
    }
}

}  // namespace engine::synth
