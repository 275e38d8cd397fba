#pragma once
// Sound data: interleaved float samples in -1..1 at a sample rate. Immutable once made, so one
// clip may play on any number of sources; the audio system uploads it once (Preload or first play).
// A clip that knows how to make its samples again (a synthesised sound) lets the audio system drop
// them once OpenAL holds its own copy; whoever reads them later gets them made again, identical.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Makes the same samples every time it is called.
    using SampleSource = std::function<std::vector<float>()>;

    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples,
              SampleSource source = {});

    static std::shared_ptr<AudioClip> FromMono(std::string name, int frequency, std::vector<float> samples);
    // Any WAV file SDL reads (PCM, float, ADPCM), converted to float at its own rate and channel count.
    // Throws ContentError naming the file when it cannot be read.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int sampleFrames() const { return frames_; }
    float length() const { return static_cast<float>(sampleFrames()) / static_cast<float>(frequency_); }
    // Valid until ReleaseSamples; made again here when they were released.
    const std::vector<float>& samples() const { return *SampleData(); }
    // The samples, kept alive by the holder even if the clip releases them meanwhile.
    std::shared_ptr<const std::vector<float>> SampleData() const;
    // Drops the samples when they can be made again; a no-op otherwise.
    void ReleaseSamples() const;
    bool holdsSamples() const;
    // Unique for the run: identifies the clip's uploaded buffer.
    std::uint64_t id() const { return id_; }

private:
    std::shared_ptr<const std::vector<float>> Trimmed(std::vector<float> samples) const;

    std::string name_;
    int channels_;
    int frequency_;
    int frames_ = 0;
    SampleSource source_;
    mutable std::mutex mutex_;  // guards samples_
    mutable std::shared_ptr<const std::vector<float>> samples_;
    std::uint64_t id_;
};

}  // namespace engine
