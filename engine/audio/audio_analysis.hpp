#pragma once
// Measuring sound: levels, pitch and spectrum of rendered or captured samples. Used by the tests
// (a played sound has the expected level and frequency) and by the sound tool's report.
#include <vector>

namespace engine::audio_analysis {

// One channel of interleaved samples.
std::vector<float> Channel(const std::vector<float>& interleaved, int channels, int channel);
// Frames [first, first + count) of interleaved samples, clipped to what exists.
std::vector<float> Slice(const std::vector<float>& interleaved, int channels, long first, long count);

float Peak(const std::vector<float>& samples);
float Rms(const std::vector<float>& samples);
float ToDb(float gain);  // -inf guarded: silence is -120 dB
// Samples at or beyond ±1 (what a 16-bit file would clip).
long ClippedSamples(const std::vector<float>& samples);

// Average magnitude spectrum of Hann-windowed blocks of `blockSize` (a power of two) frames of
// mono samples; bin k is k × rate / blockSize Hz.
std::vector<float> Spectrum(const std::vector<float>& mono, int blockSize = 4096);
// The strongest frequency, refined between bins; 0 for silence.
float DominantFrequency(const std::vector<float>& mono, int sampleRate, int blockSize = 8192);
// Energy-weighted mean frequency: a measure of brightness.
float SpectralCentroid(const std::vector<float>& mono, int sampleRate, int blockSize = 4096);
// Share of the spectral energy between lowHz and highHz (0..1).
float BandShare(const std::vector<float>& mono, int sampleRate, float lowHz, float highHz,
                int blockSize = 4096);

}  // namespace engine::audio_analysis
