#pragma once
// Sound data: interleaved float samples in -1..1 at a sample rate. Immutable once made, so one
// clip may play on any number of sources; the audio system uploads it once (Preload or first play).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    static std::shared_ptr<AudioClip> FromMono(std::string name, int frequency, std::vector<float> samples);
    // Any WAV file SDL reads (PCM, float, ADPCM), converted to float at its own rate and channel count.
    // Throws ContentError naming the file when it cannot be read.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int sampleFrames() const { return static_cast<int>(samples_.size()) / channels_; }
    float length() const { return static_cast<float>(sampleFrames()) / static_cast<float>(frequency_); }
    const std::vector<float>& samples() const { return samples_; }
    // Unique for the run: identifies the clip's uploaded buffer.
    std::uint64_t id() const { return id_; }

private:
    std::string name_;
    int channels_;
    int frequency_;
    std::vector<float> samples_;
    std::uint64_t id_;
};

}  // namespace engine
