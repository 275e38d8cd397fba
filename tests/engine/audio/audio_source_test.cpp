// Sources through the loopback device: what is heard, when it ends, and how voices are shared.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "audio_test_rig.hpp"

using namespace audio_test;
namespace aa = engine::audio_analysis;

// Rig leaves useDevice at its default, and the system must still come up working without a sound
// device. The 32 is Rig's default voice count, so the last check shows that the configured number
// is granted in full.
TEST(AudioSystem, HeadlessUsesTheLoopbackDevice) {
    Rig rig;
    EXPECT_TRUE(rig.audio->available());
    EXPECT_FALSE(rig.audio->usingDevice());
    EXPECT_EQ(rig.audio->sampleRate(), RATE);
    EXPECT_EQ(rig.audio->maxVoices(), 32);
}

TEST(AudioSystem, WithoutADeviceFallsBackToTheLoopbackAndStillEndsSoundsOnTime) {
    engine::TestHarness harness;
    engine::AudioConfig config;
    config.useDevice = true;
    auto* audio = harness.engine().AddSystem(std::make_unique<engine::AudioSystem>(config));
    ASSERT_TRUE(audio->available());
    // The fallback can be seen only where no device opens, so a machine that has one skips the
    // rest.
    if (audio->usingDevice()) GTEST_SKIP() << "this machine has a sound device";
    auto* source =
        harness.engine().persistentScene().CreateGameObject("S")->AddComponent<engine::AudioSource>();
    // A quarter second is 15 frames of 1/60 s. The checks stand after 14 and 16 frames, one frame
    // either side of the end, so rounding at the boundary cannot decide them.
    source->clip = Level(0.25f, 0.25f);
    source->Play();
    harness.Frames(14);
    EXPECT_TRUE(source->isPlaying());
    harness.Frames(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSystem, EachFrameMixesExactlyItsRealTime) {
    Rig rig;
    rig.audio->StartCapture();
    rig.harness.Frames(60);               // 1 s at 1/60
    rig.harness.Frames(7, 1.0f / 30.0f);  // 7/30 s
    // The capture interleaves two channels, so half its size is the number of sample frames: 48000
    // * (1 + 7/30) = 59200. One frame of tolerance covers all 67 steps together, so an error made
    // at each step must not add up.
    EXPECT_NEAR(static_cast<double>(rig.audio->captured().size()) / 2, RATE * (1.0 + 7.0 / 30.0), 1.0);
}

struct ToneCase {
    float volume, pitch;
};
class PlayedTone : public ::testing::TestWithParam<ToneCase> {};

TEST_P(PlayedTone, IsHeardAtItsVolumeAndPitch) {
    const ToneCase c = GetParam();
    Rig rig;
    auto* source = rig.NewSource(Tone(440, 0.5f, 2.0f));
    source->volume = c.volume;
    source->pitch = c.pitch;
    source->Play();
    const std::vector<float> out = rig.Record(30);
    // Drops the first 2000 of 24000 samples, about 42 ms, so that the start of the sound does not
    // weigh on the measurements.
    const std::vector<float> steady(out.begin() + 2000, out.end());
    // A sine's RMS is its amplitude over the square root of 2: 0.354 at volume 1, 0.177 at volume
    // 0.5. Pitch scales the frequency, so 1.5 turns 440 Hz into 660 Hz. It also shortens the 2 s
    // clip to 1.33 s, still longer than the half second recorded.
    EXPECT_NEAR(aa::Rms(steady), 0.5f / std::sqrt(2.0f) * c.volume, 0.005f);
    EXPECT_NEAR(aa::DominantFrequency(steady, RATE), 440.0f * c.pitch, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(VolumesAndPitches, PlayedTone,
                         ::testing::Values(ToneCase{1.0f, 1.0f}, ToneCase{0.5f, 1.0f}, ToneCase{0.8f, 1.5f},
                                           ToneCase{1.0f, 0.5f}));

TEST(AudioSource, EndsByItselfAtTheFrameThatPassesTheClipsEnd) {
    Rig rig;
    auto* source = rig.NewSource(Level(0.25f, 0.5f));  // 30 frames of 1/60 s
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(rig.audio->voicesInUse(), 1);
    rig.harness.Frames(29);
    EXPECT_TRUE(source->isPlaying());
    rig.harness.Frames(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(rig.audio->voicesInUse(), 0);
    EXPECT_TRUE(source->clip) << "the clip stays assigned; only the voice is freed";
}

TEST(AudioSource, LoopsUntilStoppedAndStopIsSilentAtOnce) {
    Rig rig;
    auto* source = rig.NewSource(Level(0.25f, 0.1f));
    source->loop = true;
    source->Play();
    const std::vector<float> looping = rig.Record(60);
    EXPECT_TRUE(source->isPlaying());
    // The 0.1 s clip repeats about ten times in the recorded second. Silence at the seams would
    // pull the RMS below the clip's constant level.
    EXPECT_NEAR(aa::Rms(std::vector<float>(looping.begin() + 100, looping.end())), 0.25f, 0.01f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // Exactly zero from the first sample: a fade or an already queued buffer heard after Stop
    // would fail here.
    EXPECT_EQ(aa::Peak(rig.Record(5)), 0.0f);
}

TEST(AudioSource, PauseKeepsThePositionAndTheVoice) {
    Rig rig;
    auto* source = rig.NewSource(Level(0.25f, 0.5f));
    source->Play();
    rig.harness.Frames(15);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    EXPECT_EQ(aa::Peak(rig.Record(60)), 0.0f);
    EXPECT_EQ(rig.audio->voicesInUse(), 1);
    // The 15 frames before the pause are 0.25 s, half the clip. The 60 paused frames must add
    // nothing to the position.
    EXPECT_NEAR(source->time(), 0.25f, 0.01f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // 15 + 14 = 29 of the clip's 30 frames, so it still plays; two more pass the end.
    rig.harness.Frames(14);
    EXPECT_TRUE(source->isPlaying());
    rig.harness.Frames(2);
    EXPECT_FALSE(source->isPlaying()) << "a paused quarter second is not played twice";
}

TEST(AudioSource, SettingsChangeWhilePlaying) {
    Rig rig;
    auto* source = rig.NewSource(Level(0.5f, 2.0f));
    source->Play();
    // One frame at full volume comes first, so the ramp has a level of 0.5 to start from.
    rig.harness.Frame();
    source->volume = 0.5f;
    const std::vector<float> out = rig.Record(10);
    // The change is ramped across the frame that makes it, then holds.
    EXPECT_NEAR(out[0], 0.5f, 0.002f);
    // RATE / 60 = 800 samples are the ramp's own frame. After them the level is 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(aa::Rms(std::vector<float>(out.begin() + RATE / 60, out.end())), 0.25f, 0.0005f);
}

TEST(AudioSource, WithoutClipOrSystemPlayDoesNothing) {
    Rig rig;
    auto* source = rig.NewSource();
    source->Play();
    EXPECT_FALSE(source->isPlaying());

    engine::TestHarness bare;  // no audio system in this engine
    auto* lone =
        bare.engine().persistentScene().CreateGameObject("Lone")->AddComponent<engine::AudioSource>();
    // The clip is set so that the absent audio system is the only reason left for Play to do
    // nothing.
    lone->clip = Level(0.5f, 1.0f);
    lone->Play();
    lone->Pause();
    lone->UnPause();
    EXPECT_FALSE(lone->isPlaying());
}

TEST(AudioSource, DeactivatingItsObjectStopsIt) {
    Rig rig;
    auto* source = rig.NewSource(Level(0.5f, 2.0f));
    source->Play();
    // No frame runs between this and the checks, so the voice must be freed within the call
    // itself.
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(rig.audio->voicesInUse(), 0);
}

TEST(AudioSystem, WhenEveryVoiceIsBusyTheLeastImportantGivesWay) {
    // With two voices, a and b fill the system and c can play only by taking one of them. A lower
    // priority number matters more.
    Rig rig(2);
    auto* a = rig.NewSource(Level(0.1f, 5.0f));
    auto* b = rig.NewSource(Level(0.1f, 5.0f));
    auto* c = rig.NewSource(Level(0.1f, 5.0f));
    a->priority = 10;
    b->priority = 200;
    c->priority = 128;
    a->Play();
    b->Play();
    c->Play();
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying()) << "priority 200 gives way to 128";
    EXPECT_TRUE(c->isPlaying());
    // Both voices now belong to priorities 10 and 128, so a request at 200 is refused rather than
    // queued.
    b->Play();
    EXPECT_FALSE(b->isPlaying()) << "nothing matters less than 200";
    EXPECT_EQ(rig.audio->voicesInUse(), 2);
}

TEST(AudioSystem, MixingIsDeterministic) {
    // Each run builds its own engine, and the samples are compared with exact equality, not a
    // tolerance. The later start and the pitch of 1.3 bring mid-stream mixing and resampling into
    // the comparison, and both sounds end within the 40 recorded frames.
    auto run = [] {
        Rig rig;
        auto* a = rig.NewSource(Tone(300, 0.3f, 0.4f));
        auto* b = rig.NewSource(Tone(500, 0.3f, 0.4f));
        b->pitch = 1.3f;
        a->Play();
        rig.harness.Frames(3);
        b->Play();
        return rig.Record(40);
    };
    EXPECT_EQ(run(), run());
}

TEST(AudioSystem, CaptureSavesAsWavThatLoadsBack) {
    Rig rig;
    auto* source = rig.NewSource(Tone(440, 0.5f, 1.0f));
    source->Play();
    rig.audio->StartCapture();
    rig.harness.Frames(30);
    const auto path = std::filesystem::temp_directory_path() / "heartrail_audio_capture_test.wav";
    rig.audio->SaveCapture(path.string());
    auto clip = engine::AudioClip::LoadWav(path.string());
    std::filesystem::remove(path);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), RATE);
    // 30 frames of 1/60 s are half a second, 24000 sample frames, counted per channel and not per
    // stored value.
    EXPECT_EQ(clip->sampleFrames(), RATE / 2);
    const auto left = aa::Channel(clip->samples(), 2, 0);
    EXPECT_NEAR(aa::Peak(left), 0.5f, 0.001f);
    EXPECT_NEAR(aa::DominantFrequency(left, RATE), 440.0f, 2.0f);
}

TEST(AudioClip, LoadingAMissingOrBrokenFileNamesIt) {
    const auto path = std::filesystem::temp_directory_path() / "heartrail_not_a_wav.wav";
    { std::ofstream(path) << "hello"; }
    // Two different failures, a path that does not exist and a file whose content is not WAV, must
    // both put the path in the message.
    for (const std::string& file : {std::string("/nonexistent/x.wav"), path.string()}) {
        try {
            engine::AudioClip::LoadWav(file);
            ADD_FAILURE() << file;
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove(path);
}

// A clip that can make its samples again lives once, in OpenAL, after its upload; reading it
// makes them again, the same, and a second system uploads it as well. One without keeps them.
TEST(AudioClip, SamplesThatCanBeMadeAgainGoOnceUploaded) {
    // A square wave that depends on nothing but the index, so each call gives identical samples
    // and the result can be compared exactly.
    auto make = [] {
        std::vector<float> s(RATE / 2);
        for (size_t i = 0; i < s.size(); ++i) s[i] = (i % 100 < 50) ? 0.5f : -0.5f;
        return s;
    };
    const auto remade = std::make_shared<engine::AudioClip>("made", 1, RATE, make(), make);
    const auto kept = Level(0.25f, 0.5f);
    // The second round has a new audio system while the clip has already let go of its samples, so
    // that upload depends on making them again.
    for (int round = 0; round < 2; ++round) {
        Rig rig;
        rig.audio->Preload(*remade);
        rig.audio->Preload(*kept);
        EXPECT_FALSE(remade->holdsSamples()) << round;
        EXPECT_TRUE(kept->holdsSamples()) << round;
        rig.NewSource(remade)->Play();
        const std::vector<float> out = rig.Record(10);
        EXPECT_NEAR(aa::Peak(out), 0.5f, 0.001f) << round;
    }
    EXPECT_TRUE(remade->samples() == make());
    EXPECT_EQ(remade->sampleFrames(), RATE / 2);
}
