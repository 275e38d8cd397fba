/*
 * Builds clips from given samples or a WAV file and manages how long their samples stay in memory.
 * The constructor checks the format, cuts the data to whole frames and fixes the frame count.
 * After a release, the next read calls the clip's source again under the mutex and checks the
 * result against that count.
 */
#include "engine/audio/audio_clip.hpp"

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <stdexcept>

#include "engine/core/json.hpp"

namespace engine {

namespace {
// Atomic, so clips made on different threads still get distinct ids.
std::atomic<std::uint64_t> nextClipId{1};
}

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples,
                     SampleSource source)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      source_(std::move(source)),
      id_(nextClipId.fetch_add(1)) {
    // Must come before Trimmed, which takes a remainder by the channel count.
    if (channels_ < 1 || channels_ > 2)
        throw std::invalid_argument("audio clip '" + name_ + "': 1 or 2 channels");
    if (frequency_ <= 0)
        throw std::invalid_argument("audio clip '" + name_ + "': sample rate must be positive");
    samples_ = Trimmed(std::move(samples));
    frames_ = static_cast<int>(samples_->size()) / channels_;
}

std::shared_ptr<const std::vector<float>> AudioClip::Trimmed(std::vector<float> samples) const {
    // Drops an incomplete last frame: 7 stereo samples become 6, which is 3 frames.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels_));
    return std::make_shared<const std::vector<float>>(std::move(samples));
}

std::shared_ptr<const std::vector<float>> AudioClip::SampleData() const {
    // Held while the source runs, so concurrent readers make the samples once; the source must not
    // read this clip's samples, or it would deadlock.
    std::lock_guard lock(mutex_);
    if (!samples_) {
        samples_ = Trimmed(source_());
        if (static_cast<int>(samples_->size()) / channels_ != frames_)
            throw std::logic_error("audio clip '" + name_ + "': made again with another length");
    }
    return samples_;
}

void AudioClip::ReleaseSamples() const {
    // Without a source the samples must stay, since SampleData calls the source whenever they are
    // null.
    if (!source_) return;
    std::lock_guard lock(mutex_);
    samples_.reset();
}

bool AudioClip::holdsSamples() const {
    std::lock_guard lock(mutex_);
    return samples_ != nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromMono(std::string name, int frequency, std::vector<float> samples) {
    return std::make_shared<AudioClip>(std::move(name), 1, frequency, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    SDL_AudioSpec format;
    Uint8* raw = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &raw, &length))
        throw ContentError(path + ": not a readable WAV file (" + SDL_GetError() + ")");
    const int channels = format.channels;
    if (channels < 1 || channels > 2) {
        SDL_FreeWAV(raw);
        throw ContentError(path + ": " + std::to_string(channels) +
                           " channels; only mono and stereo are played");
    }
    SDL_AudioCVT cvt;
    // Channels and rate are the same on both sides, so only the sample format changes.
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, format.channels,
                          format.freq) < 0) {
        SDL_FreeWAV(raw);
        throw ContentError(path + ": unsupported sample format (" + SDL_GetError() + ")");
    }
    // SDL converts in place, so the buffer needs room for growth: 1000 bytes of 16-bit samples
    // become 2000 bytes, or 500 floats.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(work.data(), raw, length);
    SDL_FreeWAV(raw);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0)
        throw ContentError(path + ": conversion failed (" + SDL_GetError() + ")");
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    // With no slash, npos + 1 wraps to 0 and the whole path becomes the name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    return std::make_shared<AudioClip>(std::move(name), channels, format.freq, std::move(samples));
}

}  // namespace engine
