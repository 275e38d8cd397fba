/*
 * Measures sample buffers in the time domain and, through a shared spectrum, in the frequency
 * domain. Channel and Slice cut interleaved data down to the part of interest. The pitch,
 * brightness and band measures each call Spectrum, which windows overlapping blocks, runs Fft on
 * them and averages the magnitudes, so they expect one channel. No state is kept between calls.
 */
#include "engine/audio/audio_analysis.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace engine::audio_analysis {

namespace {
// In-place radix-2 transform without scaling. The length must be a power of two, since the halving
// and doubling below depend on it.
void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Puts elements into bit-reversed order, with j counting as i with its bits mirrored. For n =
    // 8, index 1 (001) swaps with 4 (100). Requiring i < j swaps each pair once; a second swap
    // would undo the first.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Merges transforms of half the length into one of length len, doubling until the whole array
    // is covered.
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> wl(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}
}  // namespace

// Channels must be above 0 and channel counts from 0: in stereo, channel 1 takes samples 1, 3, 5.
std::vector<float> Channel(const std::vector<float>& interleaved, int channels, int channel) {
    std::vector<float> out;
    out.reserve(interleaved.size() / static_cast<size_t>(channels));
    for (size_t i = static_cast<size_t>(channel); i < interleaved.size(); i += static_cast<size_t>(channels))
        out.push_back(interleaved[i]);
    return out;
}

std::vector<float> Slice(const std::vector<float>& interleaved, int channels, long first, long count) {
    const long frames = static_cast<long>(interleaved.size()) / channels;
    first = std::clamp(first, 0L, frames);
    // Using first as the lower bound turns a negative count into an empty result.
    const long last = std::clamp(first + count, first, frames);
    return {interleaved.begin() + first * channels, interleaved.begin() + last * channels};
}

float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

float Rms(const std::vector<float>& s) {
    if (s.empty()) return 0;
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

float ToDb(float gain) {
    // The floor meets the formula where they join, as a gain of 1e-6 is -120 dB. A gain of 0.5
    // gives about -6 dB.
    return gain > 1e-6f ? 20.0f * std::log10(gain) : -120.0f;
}

long ClippedSamples(const std::vector<float>& s) {
    return std::count_if(s.begin(), s.end(), [](float v) { return std::fabs(v) >= 1.0f; });
}

std::vector<float> Spectrum(const std::vector<float>& mono, int blockSize) {
    const size_t n = static_cast<size_t>(blockSize);
    std::vector<float> mag(n / 2, 0.0f);
    if (mono.empty()) return mag;
    std::vector<double> window(n);
    for (size_t i = 0; i < n; ++i) window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / (n - 1));
    std::vector<std::complex<double>> buf(n);
    int blocks = 0;
    // Half-overlapping blocks; a sound shorter than one block is zero-padded.
    for (size_t start = 0; start == 0 || start + n <= mono.size(); start += n / 2) {
        // With 10000 samples and blocks of 4096, start takes 0, 2048 and 4096; the last 1808
        // samples fill no further block and are left out.
        for (size_t i = 0; i < n; ++i) buf[i] = start + i < mono.size() ? mono[start + i] * window[i] : 0.0;
        Fft(buf);
        for (size_t k = 0; k < n / 2; ++k) mag[k] += static_cast<float>(std::abs(buf[k]));
        ++blocks;
    }
    for (float& m : mag) m /= static_cast<float>(blocks);
    return mag;
}

float DominantFrequency(const std::vector<float>& mono, int sampleRate, int blockSize) {
    const std::vector<float> mag = Spectrum(mono, blockSize);
    // The search skips bin 0, the constant offset, and the last bin, so both neighbours read below
    // exist.
    size_t best = 1;
    for (size_t k = 1; k + 1 < mag.size(); ++k)
        if (mag[k] > mag[best]) best = k;
    if (mag[best] <= 0) return 0;
    // Parabolic interpolation on log magnitudes (exact for a Gaussian-like peak, close for Hann).
    const double a = std::log(mag[best - 1] + 1e-12), b = std::log(mag[best] + 1e-12),
                 c = std::log(mag[best + 1] + 1e-12);
    // Shifts towards the stronger neighbour: logs of 1, 3 and 2 give 0.5 * -1 / -3, about 0.17
    // bins up. Equal neighbours give 0.
    const double offset = 0.5 * (a - c) / (a - 2 * b + c);
    return static_cast<float>((static_cast<double>(best) + offset) * sampleRate / blockSize);
}

float SpectralCentroid(const std::vector<float>& mono, int sampleRate, int blockSize) {
    const std::vector<float> mag = Spectrum(mono, blockSize);
    double num = 0, den = 0;
    for (size_t k = 0; k < mag.size(); ++k) {
        const double e = static_cast<double>(mag[k]) * mag[k];
        num += e * static_cast<double>(k) * sampleRate / blockSize;
        den += e;
    }
    return den > 0 ? static_cast<float>(num / den) : 0.0f;
}

float BandShare(const std::vector<float>& mono, int sampleRate, float lowHz, float highHz, int blockSize) {
    const std::vector<float> mag = Spectrum(mono, blockSize);
    double in = 0, all = 0;
    for (size_t k = 0; k < mag.size(); ++k) {
        const double e = static_cast<double>(mag[k]) * mag[k];
        const double f = static_cast<double>(k) * sampleRate / blockSize;
        all += e;
        // The upper edge is excluded, so adjoining bands do not count a bin twice.
        if (f >= lowHz && f < highHz) in += e;
    }
    return all > 0 ? static_cast<float>(in / all) : 0.0f;
}

}  // namespace engine::audio_analysis
