// Sound records, the database and the pooled source controller on their own.
#include <gtest/gtest.h>

#include "audio_controller_rig.hpp"

using namespace audio_rig;

// A lookup must give the later entry for a repeated type, 0.3 and not 0.1, and null for a type
// that is not in the list.
TEST(AudioDatabase, TheLastRecordOfATypeWins) {
    game::AudioDatabase db;
    db.audioEffects = {Record(AudioFXType::SFX_POP, nullptr, 0.1f),
                       Record(AudioFXType::SFX_BOING, nullptr, 0.2f),
                       Record(AudioFXType::SFX_POP, nullptr, 0.3f)};
    EXPECT_FLOAT_EQ(db.GetAudioFXByType(AudioFXType::SFX_POP)->volume, 0.3f);
    EXPECT_FLOAT_EQ(db.GetAudioFXByType(AudioFXType::SFX_BOING)->volume, 0.2f);
    EXPECT_EQ(db.GetAudioFXByType(AudioFXType::SFX_OLE), nullptr);
}

// Play still stores the volume and pitch it was given even though there is nothing to play them
// on; the other calls just have to do nothing.
TEST(AudioFX, ARecordWithoutASourceDoesNothing) {
    game::AudioFX fx = Record(AudioFXType::SFX_POP, nullptr, 0.5f);
    EXPECT_FALSE(fx.IsPlaying());
    fx.Play(0.3f, 2.0f);
    fx.Stop();
    fx.FadeIn(1);
    fx.FadeOut(1);
    fx.Fade(1, 0.5f);
    EXPECT_FLOAT_EQ(fx._volume, 0.3f);
    EXPECT_FLOAT_EQ(fx._pitch, 2.0f);
    // Zero and a negative number both select the base, so an explicit volume of zero cannot be
    // used to play a sound silently.
    fx.Play(0, -1);
    EXPECT_FLOAT_EQ(fx._volume, 0.5f) << "0 or less: the base value";
    EXPECT_FLOAT_EQ(fx._pitch, 1.0f);
}

TEST(AudioSourceController, SetupCopiesTheRecordAndPlaySetsPriorityTen) {
    Rig rig;
    game::AudioFX& star = rig.fx(AudioFXType::SFX_COLLECT_STAR);
    game::AudioSourceController* s = rig.controller->audioSourcesControllers[2].get();
    // Setup binds the record to the source and fills in the clip, loop flag and group without
    // starting it, so the source does not count as busy until Play.
    star.Setup(*s, true);
    engine::AudioSource* src = s->audioSource.get();
    EXPECT_EQ(src->clip, star.clip);
    EXPECT_TRUE(src->loop);
    EXPECT_EQ(src->outputAudioMixerGroup, rig.mixer.effects);
    EXPECT_FLOAT_EQ(s->volume, 0.4f);
    EXPECT_FALSE(s->IsPlaying()) << "set up, not yet played";
    star.Play();
    EXPECT_EQ(src->priority, 10);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(star.audioSourceController.get(), s);
}

TEST(AudioSourceController, AFadeOfNoLengthEndsOnItsFirstFrame) {
    Rig rig;
    rig.controller->PlayFX(AudioFXType::SFX_BOING);
    game::AudioSourceController* s = rig.fx(AudioFXType::SFX_BOING).audioSourceController.get();
    bool ended = false;
    // The callback writes to a local by reference, so the fade has to finish within this test.
    // With no length to divide by, the end must come on the very next frame.
    s->FadeOut(0, [&] { ended = true; });
    rig.harness.Frame();
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(s->audioSource->volume, 0.0f);
}

TEST(AudioSourceController, ANewSoundOnAReusedSourceIsNotCaughtByTheOldFade) {
    // A pool of one forces the second sound onto the source that the unfinished fade belongs to.
    Rig rig(1);
    rig.controller->PlayFX(AudioFXType::SFX_POP);  // 0.2 s
    rig.controller->StopAll();                     // 0.25 s fade ending in Stop
    // The pop lasts 12 frames and the fade 15, so at 13 the source is free while the fade still
    // has its final Stop ahead.
    rig.harness.Frames(13);                        // the pop has ended by itself, mid-fade
    ASSERT_EQ(rig.BusySources(), 0);
    rig.controller->PlayFX(AudioFXType::SFX_BOING);
    // Twenty frames go well past the old fade's end. Had it survived, it would have lowered the
    // new sound's volume and stopped it.
    rig.harness.Frames(20);
    EXPECT_TRUE(rig.fx(AudioFXType::SFX_BOING).IsPlaying());
    EXPECT_FLOAT_EQ(rig.SourceOf(AudioFXType::SFX_BOING)->volume, 0.9f);
}

TEST(AudioSourceController, PausingASoundThatAlreadyEndedLeavesItsSourceFree) {
    Rig rig(1);
    rig.controller->PlayFX(AudioFXType::SFX_POP);  // 0.2 s
    rig.controller->FadeOutAll();                  // 0.5 s, then Pause
    // The fade ends after about 30 frames, long after the 12-frame pop. A paused source counts as
    // busy, so pausing this one would block the single-source pool for good.
    rig.harness.Frames(35);
    EXPECT_EQ(rig.BusySources(), 0);
    rig.controller->PlayFX(AudioFXType::SFX_BOING);
    EXPECT_TRUE(rig.fx(AudioFXType::SFX_BOING).IsPlaying());
}
