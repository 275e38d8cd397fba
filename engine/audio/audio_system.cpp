/*
 * Maps playing sources onto a fixed pool of OpenAL sources. Starting a sound finds or uploads its
 * clip's buffer, takes a voice, applies the settings and plays; AudioUpdate then refreshes the
 * settings, mixes when the output is a loopback device, and frees the voices that have run out. A
 * voice's owner pointer and the source's voice_ and system_ fields mirror each other, so
 * StartVoice, ReleaseVoice and the destructor change both sides together. OpenAL calls act on
 * whichever context is current, so Bind has to come before them. Without a context there are no
 * voices, and only the mixer still advances.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/openal_extensions.hpp"
#include "engine/audio/wav_file.hpp"
#include "engine/core/engine.hpp"

namespace engine {

namespace {
constexpr int BLOCK_FRAMES = 4096;  // loopback frames mixed per OpenAL call
// ApplySettings clamps to this range, so a pitch of zero or below plays at a hundredth of the
// speed instead of standing still, and the clip can still end.
constexpr float MIN_PITCH = 0.01f;
constexpr float MAX_PITCH = 16.0f;
}  // namespace

struct AudioSystem::Impl {
    struct Voice {
        ALuint source = 0;
        // Null marks the voice as free; TakeVoice looks at nothing else to decide that.
        AudioSource* owner = nullptr;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    int rate = 0;
    // Filled once in the constructor and never resized, so the index in a source's voice_ stays
    // valid as long as the system lives.
    std::vector<Voice> voices;
    // Number of voices with an owner: StartVoice raises it, ReleaseVoice lowers it.
    int inUse = 0;
    // Sources playing the same clip share one buffer, which stays until the destructor deletes it.
    std::unordered_map<std::uint64_t, ALuint> buffers;  // by clip id
    std::vector<float> block;
    // The fraction of a frame left over between updates, so that rounding never adds up to drift.
    double pendingFrames = 0;

    // OpenAL's current context is process-wide; another engine's system may have taken it.
    void Bind() const {
        if (context && alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    bool OpenDevice(const AudioConfig& config) {
        device = alcOpenDevice(nullptr);
        if (!device) return false;
        // Sends are asked for only where effects exist: an OpenAL without them (the web's) refuses
        // a context with an attribute it does not know.
        const bool effects = alcIsExtensionPresent(device, "ALC_EXT_EFX") == ALC_TRUE;
        // Attributes are key and value pairs ended by a zero: here the first 0 is the number of
        // sends, the second ends the list.
        const ALCint noSends[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
        const ALCint plain[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
        context = alcCreateContext(device, effects ? noSends : plain);
        if (!context) {
            alcCloseDevice(device);
            device = nullptr;
            return false;
        }
        // Starts as the requested rate and is overwritten by the rate the device really runs at.
        ALCint frequency = config.sampleRate;
        alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
        rate = frequency;
        return true;
    }

    bool OpenLoopback(const AudioConfig& config) {
        // Asked of the null device because nothing is open yet; the entry points below are looked
        // up the same way.
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
            alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
        renderSamples =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!open || !supported || !renderSamples) return false;
        device = open(nullptr);
        if (!device) return false;
        if (!supported(device, config.sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
            alcCloseDevice(device);
            device = nullptr;
            return false;
        }
        // No HRTF and no limiter: what the sources ask for is what comes out, to be measured.
        const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                                ALC_STEREO_SOFT,
                                ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,
                                ALC_FREQUENCY,
                                config.sampleRate,
                                ALC_HRTF_SOFT,
                                ALC_FALSE,
                                ALC_OUTPUT_LIMITER_SOFT,
                                ALC_FALSE,
                                ALC_MAX_AUXILIARY_SENDS,
                                0,
                                0};
        context = alcCreateContext(device, attrs);
        if (!context) {
            alcCloseDevice(device);
            device = nullptr;
            return false;
        }
        loopback = true;
        rate = config.sampleRate;
        // Sized once for the largest block, 4096 frames of 2 floats, so mixing itself needs no
        // allocation.
        block.resize(static_cast<size_t>(BLOCK_FRAMES) * OUTPUT_CHANNELS);
        return true;
    }

    // Returns the clip's buffer, uploading it on first use. A failure gives 0 and is not
    // remembered, so the next call tries again.
    ALuint BufferOf(const AudioClip& clip) {
        if (auto it = buffers.find(clip.id()); it != buffers.end()) return it->second;
        Bind();
        ALuint buffer = 0;
        // Clears any older error, so that the checks below report only the calls made here.
        alGetError();
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR) return 0;
        // Every clip is played as stereo with direct channels: no panning law, unit gain. Kept as
        // 16-bit samples: half the memory of floats, with a step far below what a listener hears.
        const auto data = clip.SampleData();
        const std::vector<float>& src = *data;
        const bool stereo = clip.channels() == 2;
        // Mono is doubled into both channels: 3 mono samples become 6 values, while stereo keeps
        // its count.
        std::vector<int16_t> pcm(stereo ? src.size() : src.size() * 2);
        for (size_t i = 0; i < src.size(); ++i) {
            // Clamping first keeps loud samples from overflowing 16 bits: 1.5 becomes 32767, -1
            // becomes -32767 and 0.5 becomes 16384.
            const auto v = static_cast<int16_t>(std::lrint(std::clamp(src[i], -1.0f, 1.0f) * 32767.0f));
            if (stereo)
                pcm[i] = v;
            else
                pcm[2 * i] = pcm[2 * i + 1] = v;
        }
        alBufferData(buffer, AL_FORMAT_STEREO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip.frequency());
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        buffers.emplace(clip.id(), buffer);
        // OpenAL keeps its own copy: the clip's goes while it can be made again.
        clip.ReleaseSamples();
        return buffer;
    }

    // A free voice, else the voice of the least important playing sound if it matters less than
    // `priority`; -1 when neither.
    int TakeVoice(int priority) {
        int victim = -1;
        for (int i = 0; i < static_cast<int>(voices.size()); ++i) {
            AudioSource* owner = voices[i].owner;
            if (!owner) return i;
            // Both comparisons are strict: an equal priority is not displaced, and among equals
            // the lowest index loses its voice. With owners at 128, 200 and 256, a request at 128
            // takes the 256. Paused owners count too.
            if (owner->priority > priority &&
                (victim < 0 || owner->priority > voices[victim].owner->priority))
                victim = i;
        }
        return victim;
    }
};

AudioSystem::AudioSystem(AudioConfig config) : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    // The loopback is tried when no device is wanted or none opens; if it fails too, context stays
    // null and the system remains silent.
    if (!(config.useDevice && d.OpenDevice(config))) d.OpenLoopback(config);
    if (!d.context) return;
    d.Bind();
    d.voices.reserve(static_cast<size_t>(std::max(config.voices, 0)));
    for (int i = 0; i < config.voices; ++i) {
        ALuint source = 0;
        alGetError();
        alGenSources(1, &source);
        // OpenAL may grant fewer sources than asked for; the pool is then simply smaller, and
        // maxVoices reports its real size.
        if (alGetError() != AL_NO_ERROR) break;
        // Places the source relative to the listener, so moving the listener does not change its
        // level.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        d.voices.push_back({source, nullptr});
    }
    d.buffers.reserve(64);
}

AudioSystem::~AudioSystem() {
    Impl& d = *impl_;
    if (!d.context) return;
    d.Bind();
    for (auto& v : d.voices) {
        // A component may outlive the system, so it must not keep a pointer to it or believe it is
        // still playing.
        if (v.owner) {
            v.owner->system_ = nullptr;
            v.owner->voice_ = -1;
            v.owner->playing_ = v.owner->paused_ = false;
        }
        alSourceStop(v.source);
        // OpenAL refuses to delete a buffer that a source still uses, so each source lets go of
        // its own before the buffers are deleted below.
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteSources(1, &v.source);
    }
    for (auto& [id, buffer] : d.buffers) alDeleteBuffers(1, &buffer);
    // A context has to stop being current before it is destroyed, and the device can close only
    // after its context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(d.context);
    alcCloseDevice(d.device);
}

AudioSystem* AudioSystem::Find() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<AudioSystem>() : nullptr;
}

bool AudioSystem::available() const {
    return impl_->context != nullptr;
}
bool AudioSystem::usingDevice() const {
    return impl_->context && !impl_->loopback;
}
int AudioSystem::sampleRate() const {
    return impl_->rate;
}
int AudioSystem::maxVoices() const {
    return static_cast<int>(impl_->voices.size());
}
int AudioSystem::voicesInUse() const {
    return impl_->inUse;
}

void AudioSystem::Preload(const AudioClip& clip) {
    if (available()) impl_->BufferOf(clip);
}

void AudioSystem::StartCapture() {
    capturing_ = true;
}
void AudioSystem::StopCapture() {
    capturing_ = false;
}
void AudioSystem::ClearCapture() {
    capture_.clear();
}
void AudioSystem::SaveCapture(const std::string& path) const {
    // Without an open output the rate is 0, so 48000 stands in to give the file a usable header.
    WriteWav16(path, capture_, OUTPUT_CHANNELS, sampleRate() > 0 ? sampleRate() : 48000);
}

// Starts or restarts the source's clip from its beginning. The buffer is obtained before a voice
// is taken, so a failed upload displaces no other sound. playing_ and paused_ are left for the
// caller to set.
bool AudioSystem::StartVoice(AudioSource& source) {
    Impl& d = *impl_;
    if (!d.context || !source.clip) return false;
    const ALuint buffer = d.BufferOf(*source.clip);
    if (!buffer) return false;
    d.Bind();
    // A source that already holds a voice restarts on it, leaving inUse unchanged.
    if (source.voice_ < 0) {
        const int v = d.TakeVoice(source.priority);
        if (v < 0) return false;
        // Must run before the new owner is stored, since ReleaseVoice clears the owner field.
        if (AudioSource* previous = d.voices[v].owner) ReleaseVoice(*previous);
        d.voices[v].owner = &source;
        source.voice_ = v;
        source.system_ = this;
        ++d.inUse;
    }
    const ALuint al = d.voices[source.voice_].source;
    // OpenAL rejects a new buffer on a playing or paused source, so it is stopped first; playing
    // from stopped also begins at the start.
    alSourceStop(al);
    alSourcei(al, AL_BUFFER, static_cast<ALint>(buffer));
    ApplySettings(source);
    alSourcePlay(al);
    ++soundsStarted_;
    return true;
}

// Needs a source that holds a voice. A volume of 0.5 in a group at 0.8 gives a gain of 0.4; the
// group's own factor has no upper limit here.
void AudioSystem::ApplySettings(const AudioSource& source) {
    const ALuint al = impl_->voices[source.voice_].source;
    const float group = source.outputAudioMixerGroup ? source.outputAudioMixerGroup->EffectiveVolume()
                                                     : mixer_.master().EffectiveVolume();
    alSourcef(al, AL_GAIN, std::clamp(source.volume, 0.0f, 1.0f) * std::max(group, 0.0f));
    alSourcef(al, AL_PITCH, std::clamp(source.pitch, MIN_PITCH, MAX_PITCH));
    alSourcei(al, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
}

// Does nothing for a source without a voice, so releasing twice cannot lower inUse twice.
void AudioSystem::ReleaseVoice(AudioSource& source) {
    Impl& d = *impl_;
    if (source.voice_ < 0) return;
    d.Bind();
    Impl::Voice& v = d.voices[source.voice_];
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    v.owner = nullptr;
    --d.inUse;
    source.voice_ = -1;
    source.system_ = nullptr;
    source.playing_ = source.paused_ = false;
}

void AudioSystem::StopVoice(AudioSource& source) {
    ReleaseVoice(source);
}

void AudioSystem::PauseVoice(AudioSource& source, bool pause) {
    if (source.voice_ < 0) return;
    impl_->Bind();
    const ALuint al = impl_->voices[source.voice_].source;
    if (pause)
        alSourcePause(al);
    else
        alSourcePlay(al);
}

float AudioSystem::VoiceTime(const AudioSource& source) const {
    if (source.voice_ < 0) return 0;
    impl_->Bind();
    ALfloat seconds = 0;
    alGetSourcef(impl_->voices[source.voice_].source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioSystem::AudioUpdate(float unscaledDt) {
    Impl& d = *impl_;
    // Comes before the context check, so transitions keep time even without any output.
    mixer_.Advance(unscaledDt);
    if (!d.context) return;
    d.Bind();
    // Settings go in before the mix, so this frame's loopback output already uses them.
    for (auto& v : d.voices)
        if (v.owner) ApplySettings(*v.owner);

    if (d.loopback && unscaledDt > 0) {
        // At 48000 Hz a step of 0.0167 s is 801.6 frames: 801 are mixed and 0.6 is carried, so the
        // next equal step mixes 802.
        d.pendingFrames += static_cast<double>(unscaledDt) * d.rate;
        auto frames = static_cast<long>(d.pendingFrames);
        d.pendingFrames -= static_cast<double>(frames);
        while (frames > 0) {
            // 10000 frames are mixed as 4096, 4096 and 1808, never more than block can hold.
            const int n = static_cast<int>(std::min<long>(frames, BLOCK_FRAMES));
            d.renderSamples(d.device, d.block.data(), n);
            if (capturing_)
                capture_.insert(capture_.end(), d.block.begin(), d.block.begin() + n * OUTPUT_CHANNELS);
            frames -= n;
        }
    }

    for (auto& v : d.voices) {
        if (!v.owner || v.owner->paused_) continue;
        // Preset to playing, so a failed query leaves the voice with its owner.
        ALint state = AL_PLAYING;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) ReleaseVoice(*v.owner);
    }
}

}  // namespace engine
