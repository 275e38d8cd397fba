// heartrail-sounds OUT.wav [--clips DIR]
// Plays a short scene of the game's sounds through the audio controller on the loopback device,
// frame by frame as the game would, writes the mixed output to OUT.wav and prints what it
// measured: the level of the whole and of every clip, so that clipping or a dull sound shows.
//
// - `tools/audio`: `heartrail-sounds OUT.wav [--clips DIR]` plays an 18.5 s scene (music fading in,
//   clicks, pops, whistles, boings, stars, the voices, hearts, heartbeats, music fading out)
//   through the controller on the loopback device, writes it and prints level, pitch and
//   brightness of every clip and of the mix; it exits 3 if any sample clips.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_analysis.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/wav_file.hpp"
#include "engine/core/test_harness.hpp"
#include "src/audio/audio_controller.hpp"
#include "src/audio/audio_database.hpp"
#include "src/audio/audio_fx.hpp"
#include "src/audio/game_audio.hpp"

namespace {

namespace aa = engine::audio_analysis;
using game::AudioFXType;

// Renders a fixed run of cues through the game's own audio controller and turns what was measured
// into an exit code. main reads the arguments and hands them to Run, which reports on the clips,
// starts the capture, steps the harness frame by frame while cues fall due, and only then saves
// and measures the mix. The exit code is 0 for success or help, 1 when the device or the rendering
// fails, 2 for wrong arguments and 3 for clipped samples.
const char* const USAGE =
    "usage: heartrail-sounds OUT.wav [--clips DIR]\n"
    "  renders the game's sounds in a short sequence to OUT.wav (16-bit stereo, 48 kHz)\n"
    "  --clips DIR   also writes every clip on its own as DIR/<name>.wav\n";

// A sound and the time it is due, counted from the first captured frame. Run walks the table with
// a single index, so it must stay sorted: an entry placed behind a later one would wait for that
// one.
struct Cue {
    float at;  // seconds
    AudioFXType type;
};

// Menu music fades in; a level is drawn, ridden and won; the music leaves at the end.
const Cue CUES[] = {
    {0.8f, AudioFXType::SFX_BUTTON_CLICK}, {1.2f, AudioFXType::SFX_LOCKED},
    {1.6f, AudioFXType::SFX_BUTTON_CLICK}, {2.4f, AudioFXType::SFX_POP},
    {2.7f, AudioFXType::SFX_POP},          {3.0f, AudioFXType::SFX_POP},
    {3.6f, AudioFXType::SFX_WII_01},       {4.4f, AudioFXType::SFX_BOING},
    {5.2f, AudioFXType::SFX_COLLECT_STAR}, {6.0f, AudioFXType::SFX_BOING},
    {6.6f, AudioFXType::SFX_COLLECT_STAR}, {7.4f, AudioFXType::SFX_AYAYAY},
    {9.2f, AudioFXType::SFX_POP},          {9.6f, AudioFXType::SFX_WII_01},
    {10.4f, AudioFXType::SFX_EVIL_LAUGH},  {12.6f, AudioFXType::SFX_HEART_BEAT},
    {13.4f, AudioFXType::SFX_HEART_BEAT},  {14.2f, AudioFXType::SFX_COLLECT_STAR},
    {14.8f, AudioFXType::SFX_OLE},         {14.8f, AudioFXType::SFX_POP_HEARTS},
};
constexpr float LENGTH = 18.5f;
constexpr float MUSIC_OUT_AT = 17.0f;

// The report goes over the whole database, so types that no cue plays are named too. There is no
// default case, which lets a compiler with switch warnings point out a new type; a value outside
// the cases gives "?".
const char* NameOf(AudioFXType type) {
    switch (type) {
        case AudioFXType::NONE:
            return "NONE";
        case AudioFXType::MUSIC_MENU:
            return "MUSIC_MENU";
        case AudioFXType::SFX_BUTTON_CLICK:
            return "SFX_BUTTON_CLICK";
        case AudioFXType::SFX_WII_01:
            return "SFX_WII_01";
        case AudioFXType::SFX_DRAW:
            return "SFX_DRAW";
        case AudioFXType::SFX_POP:
            return "SFX_POP";
        case AudioFXType::SFX_BOING:
            return "SFX_BOING";
        case AudioFXType::SFX_COLLECT_STAR:
            return "SFX_COLLECT_STAR";
        case AudioFXType::SFX_AYAYAY:
            return "SFX_AYAYAY";
        case AudioFXType::SFX_EVIL_LAUGH:
            return "SFX_EVIL_LAUGH";
        case AudioFXType::SFX_OLE:
            return "SFX_OLE";
        case AudioFXType::SFX_POP_HEARTS:
            return "SFX_POP_HEARTS";
        case AudioFXType::SFX_HEART_BEAT:
            return "SFX_HEART_BEAT";
        case AudioFXType::SFX_LOCKED:
            return "SFX_LOCKED";
    }
    return "?";
}

// Expects a single channel, since interleaved samples would distort the frequencies. In dBFS full
// scale is 0 and half of it about -6, so peaks near 0 are close to clipping.
void Report(const char* name, const std::vector<float>& mono, int rate, float seconds) {
    std::printf("%-18s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  pitch %7.0f Hz  centroid %6.0f Hz\n", name,
                seconds, aa::ToDb(aa::Peak(mono)), aa::ToDb(aa::Rms(mono)), aa::DominantFrequency(mono, rate),
                aa::SpectralCentroid(mono, rate));
}

int Run(const std::string& out, const std::string& clipsDir) {
    engine::TestHarness harness;
    engine::AudioConfig config;
    config.sampleRate = game::AUDIO_SAMPLE_RATE;
    game::AudioController* audio = game::InstallGameAudio(harness.engine(), config);
    auto* system = harness.engine().GetSystem<engine::AudioSystem>();
    // Checked before anything below uses the controller's database or the system; without the
    // device there is nothing to capture.
    if (!audio || !system || !system->available()) {
        std::fprintf(stderr, "heartrail-sounds: OpenAL's loopback device could not be opened\n");
        return 1;
    }

    std::printf("clips\n");
    for (const game::AudioFX& fx : audio->audioDatabase->audioEffects) {
        const engine::AudioClip& clip = *fx.clip;
        // Only channel 0 is measured, so what differs in the right half of a stereo clip does not
        // show here.
        Report(NameOf(fx.fxType), aa::Channel(clip.samples(), clip.channels(), 0), clip.frequency(),
               clip.length());
        if (!clipsDir.empty()) {
            std::filesystem::create_directories(clipsDir);
            engine::WriteWav16(clipsDir + "/" + clip.name() + ".wav", clip.samples(), clip.channels(),
                               clip.frequency());
        }
    }

    // Started before the menu music, so that its fade in is part of the recording.
    system->StartCapture();
    audio->GoToMainMenu();
    size_t next = 0;
    bool musicOut = false;
    const float step = engine::TestHarness::FRAME_STEP;
    for (int frame = 0; frame * step < LENGTH; ++frame) {
        // The time comes from the frame number rather than a running sum, so rounding does not
        // build up. More than one cue can fall due in a frame: the two at 14.8 s start together.
        const float now = static_cast<float>(frame) * step;
        while (next < std::size(CUES) && CUES[next].at <= now) audio->PlayFX(CUES[next++].type);
        if (!musicOut && now >= MUSIC_OUT_AT) {
            audio->GoToBetweenScenes();
            musicOut = true;
        }
        harness.Frame(step);
    }
    system->StopCapture();
    system->SaveCapture(out);

    const std::vector<float>& mix = system->captured();
    // The mix is interleaved stereo, two samples for each moment: at 48 kHz, 96000 samples are
    // 48000 pairs, 1 s.
    const float seconds = static_cast<float>(mix.size() / 2) / static_cast<float>(system->sampleRate());
    std::printf("\nmix\n");
    Report("left", aa::Channel(mix, 2, 0), system->sampleRate(), seconds);
    Report("right", aa::Channel(mix, 2, 1), system->sampleRate(), seconds);
    std::printf("clipped samples: %ld\nwrote %s\n", aa::ClippedSamples(mix), out.c_str());
    // The file is already written at this point, so a clipping mix can still be listened to.
    return aa::ClippedSamples(mix) == 0 ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string out, clipsDir;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            std::fputs(USAGE, stdout);
            return 0;
        }
        // Takes the next word as the folder whatever it looks like, so it can only fail at the end
        // of the line.
        if (args[i] == "--clips") {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "heartrail-sounds: --clips needs a folder\n%s", USAGE);
                return 2;
            }
            clipsDir = args[++i];
        } else if (out.empty() && args[i].rfind("--", 0) != 0) {
            out = args[i];
        } else {
            std::fprintf(stderr, "heartrail-sounds: unexpected argument '%s'\n%s", args[i].c_str(), USAGE);
            return 2;
        }
    }
    // Tested after the loop, because the options may come before the file name.
    if (out.empty()) {
        std::fprintf(stderr, "heartrail-sounds: name the WAV file to write\n%s", USAGE);
        return 2;
    }
    try {
        return Run(out, clipsDir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "heartrail-sounds: %s\n", e.what());
        return 1;
    }
}
