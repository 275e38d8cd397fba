// Mixer groups scale what their sources play; snapshots move the groups over real time.
#include "engine/audio/audio_mixer.hpp"

#include <gtest/gtest.h>

#include "audio_test_rig.hpp"
#include "engine/core/time.hpp"

using namespace audio_test;
namespace aa = engine::audio_analysis;

// Groups are checked in two ways: by the level that comes out of the loopback mix, and by reading
// their volume while a snapshot moves it. In the tests with a Rig, the harness frames drive both
// the mixer and the sound, while the last test owns a bare mixer and calls Advance itself. The
// references that AddGroup and AddSnapshot return are used after more have been added, so they
// must stay valid.
TEST(AudioMixer, GroupVolumesMultiplyDownTheTree) {
    Rig rig;
    engine::AudioMixer& mixer = rig.audio->mixer();
    engine::AudioMixerGroup& music = mixer.AddGroup("Music");
    engine::AudioMixerGroup& quiet = mixer.AddGroup("Quiet", &music);
    // Adding a name that exists returns the existing group, not a second one.
    EXPECT_EQ(&mixer.AddGroup("Music"), &music);
    EXPECT_EQ(mixer.FindGroup("Quiet"), &quiet);
    EXPECT_EQ(mixer.FindGroup("Nope"), nullptr);
    music.volume = 0.5f;
    quiet.volume = 0.5f;
    mixer.master().volume = 0.8f;

    auto* source = rig.NewSource(Level(1.0f, 2.0f));
    source->outputAudioMixerGroup = &quiet;
    source->volume = 0.5f;
    source->Play();
    const auto out = rig.Record(10);
    // The clip is a steady 1.0, so the result is the product of the gains: source 0.5, Quiet 0.5,
    // Music 0.5 and master 0.8 give 0.1. The first 100 samples are left out to keep the start of
    // the sound from the average.
    EXPECT_NEAR(aa::Rms(std::vector<float>(out.begin() + 100, out.end())), 0.5f * 0.5f * 0.5f * 0.8f, 0.001f);
}

TEST(AudioMixer, SnapshotTransitionMovesGroupsOverItsTimeInRealSeconds) {
    Rig rig;
    engine::AudioMixer& mixer = rig.audio->mixer();
    engine::AudioMixerGroup& music = mixer.AddGroup("Music");
    engine::AudioMixerGroup& effects = mixer.AddGroup("Effects");
    engine::AudioMixerSnapshot& duck = mixer.AddSnapshot("Duck");
    duck.SetVolume(music, 0.2f);
    EXPECT_EQ(mixer.FindSnapshot("Duck"), &duck);

    auto* source = rig.NewSource(Level(0.5f, 5.0f));
    source->outputAudioMixerGroup = &music;
    source->Play();
    engine::Time::SetTimeScale(0);  // game time stopped: the mixer runs on real time
    duck.TransitionTo(0.5f);
    EXPECT_TRUE(mixer.transitioning());
    rig.harness.Frames(15);  // 0.25 s
    // Halfway through the 0.5 s: 1 + (0.2 - 1) * 0.5 = 0.6.
    EXPECT_NEAR(music.volume, 0.6f, 1e-4f);
    EXPECT_EQ(effects.volume, 1.0f) << "groups the snapshot does not name keep their volume";
    // OpenAL ramps a gain change across the frame that makes it: the frame ends at the new level.
    const auto half = rig.Record(1);
    EXPECT_NEAR(half.back(), 0.5f * (1.0f - 0.8f * 16.0f / 30.0f), 0.002f);
    // Recording took frame 16 of 30, so this reaches frame 29, still inside the transition. The
    // two frames after it pass the end whatever the rounding.
    rig.harness.Frames(13);
    EXPECT_TRUE(mixer.transitioning());
    rig.harness.Frames(2);
    EXPECT_FALSE(mixer.transitioning());
    EXPECT_FLOAT_EQ(music.volume, 0.2f);
    const auto after = rig.Record(5);
    EXPECT_NEAR(aa::Rms(after), 0.1f, 0.001f);

    engine::AudioMixerSnapshot& full = mixer.AddSnapshot("Full");
    full.SetVolume(music, 1.0f);
    full.TransitionTo(0);
    // No frame runs in between, so TransitionTo itself must set the volume.
    EXPECT_FLOAT_EQ(music.volume, 1.0f) << "no time: at once";
}

TEST(AudioMixer, ANewTransitionStartsFromWhereTheLastOneGot) {
    engine::AudioMixer mixer;
    engine::AudioMixerGroup& g = mixer.AddGroup("G");
    engine::AudioMixerSnapshot& down = mixer.AddSnapshot("Down");
    engine::AudioMixerSnapshot& up = mixer.AddSnapshot("Up");
    down.SetVolume(g, 0.0f);
    up.SetVolume(g, 1.0f);
    down.TransitionTo(1.0f);
    mixer.Advance(0.5f);
    EXPECT_FLOAT_EQ(g.volume, 0.5f);
    up.TransitionTo(1.0f);
    mixer.Advance(0.5f);
    // Halfway from 0.5 to 1. Starting again from Down's target of 0 would give 0.5.
    EXPECT_FLOAT_EQ(g.volume, 0.75f);
}
