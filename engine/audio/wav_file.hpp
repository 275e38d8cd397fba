#pragma once
// Writing 16-bit PCM WAV files (captures of the mixed output, the sound tool).
#include <string>
#include <vector>

namespace engine {

// Interleaved float samples, clamped to -1..1 and rounded to 16 bits. Throws std::runtime_error
// naming the file when it cannot be written.
void WriteWav16(const std::string& path, const std::vector<float>& samples, int channels, int frequency);

}  // namespace engine
