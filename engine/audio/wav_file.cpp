/*
 * Writes a complete WAV file in one pass: a 44-byte header, then the samples. The sizes come
 * first, so they are computed from the sample count before any data is written.
 */
#include "engine/audio/wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {
// Writes the low byte first, as WAV requires, whatever the byte order of the machine.
void Put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void Put32(std::ofstream& out, std::uint32_t v) {
    const char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                       static_cast<char>((v >> 16) & 0xff), static_cast<char>(v >> 24)};
    out.write(b, 4);
}
}  // namespace

void WriteWav16(const std::string& path, const std::vector<float>& samples, int channels, int frequency) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(path + ": cannot be written");
    // samples.size() counts every channel: 100 stereo frames are 200 floats, so 400 bytes. The
    // field is 32 bits wide, which limits the data to under 4 GiB.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts everything after this field: 36 header bytes plus the data.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(frequency));
    // Bytes per second, for example 48000 * 2 * 2 = 192000 for stereo at 48 kHz.
    Put32(out, static_cast<std::uint32_t>(frequency * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float s : samples) {
        // Scaling by 32767 keeps both signs symmetric and makes +1 fit in 16 bits.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    // Pushes buffered bytes out first, so the check below also catches a late failure such as a
    // full disk.
    out.flush();
    if (!out) throw std::runtime_error(path + ": write failed");
}

}  // namespace engine
