// The audio controller through the loopback device: what plays, at what level, and what the
// bulk operations and fades do to the pool.
#include <gtest/gtest.h>

#include "audio_controller_rig.hpp"
#include "engine/core/time.hpp"
#include "src/audio/actor_sound.hpp"
#include "src/common/singleton.hpp"

using namespace audio_rig;
namespace aa = engine::audio_analysis;

TEST(AudioController, IsFoundThroughTheSingleton) {
    Rig rig;
    EXPECT_EQ(game::Singleton<game::AudioController>::instance(), rig.controller);
}

// The expected values are products of clip and record: the level is the tone's RMS times the
// volume 0.6, and the frequency is 440 * 1.25 = 550 Hz.
TEST(AudioController, APlayedSoundIsHeardAtItsRecordsVolumeAndPitch) {
    Rig rig;
    rig.controller->PlayFX(AudioFXType::SFX_WII_01);
    const std::vector<float> out = rig.Capture(20);
    // Skips the first 1000 samples, then stops at a third of a second, which is 20 frames at 60
    // per second. The half-second clip played at pitch 1.25 lasts 0.4 s, so its end stays outside
    // the window.
    const std::vector<float> steady(out.begin() + 1000, out.begin() + RATE / 3);
    EXPECT_NEAR(aa::Rms(steady), ToneRms(0.5f) * 0.6f, 0.003f);
    EXPECT_NEAR(aa::DominantFrequency(steady, RATE), 440.0f * 1.25f, 3.0f);
}

TEST(AudioController, AGivenVolumeIsForThisPlayOnlyAndAFadeOutStartsFromTheBase) {
    Rig rig;
    // The -1 asks for no pitch of its own, so this play uses the record's base pitch, while 0.5
    // replaces the base volume of 0.9.
    rig.controller->PlayFX(AudioFXType::SFX_BOING, false, false, 0.5f, -1);
    EXPECT_FLOAT_EQ(rig.fx(AudioFXType::SFX_BOING)._volume, 0.5f);
    EXPECT_FLOAT_EQ(rig.fx(AudioFXType::SFX_BOING)._pitch, 1.0f);
    EXPECT_NEAR(rig.SettledRms(), ToneRms(0.5f) * 0.5f, 0.003f);
    EXPECT_NEAR(aa::DominantFrequency(rig.Capture(30), RATE), 330.0f, 3.0f) << "base pitch";

    rig.controller->FadeOut(AudioFXType::SFX_BOING, 1.0f);
    // The first frame of a fade writes its starting volume; progress shows from the next frame on.
    rig.harness.Frame();
    EXPECT_FLOAT_EQ(rig.SourceOf(AudioFXType::SFX_BOING)->volume, 0.9f)
        << "from the record's base volume, not 0.5";
    rig.harness.Frames(30);
    // 30 of the fade's 60 frames have passed, so half of 0.9 remains, 0.45. One frame is worth
    // 0.015, so the tolerance allows for a single frame of drift.
    EXPECT_NEAR(rig.SourceOf(AudioFXType::SFX_BOING)->volume, 0.9f * 0.5f, 0.02f);
}

// A paused source is not free for reuse. Both forms of PlayFX, by type and by record, must then
// give up without taking a source from another sound.
TEST(AudioController, AFullPoolDropsNewSoundsSilently) {
    Rig rig(2);
    rig.controller->PlayFX(AudioFXType::SFX_BOING);
    rig.controller->PlayFX(AudioFXType::SFX_COLLECT_STAR);
    rig.controller->FadeOutAll();  // both end paused: still busy
    rig.harness.Frames(40);
    ASSERT_EQ(rig.BusySources(), 2);
    rig.controller->PlayFX(AudioFXType::SFX_POP);
    rig.controller->PlayFX(rig.database->GetAudioFXByType(AudioFXType::SFX_WII_01), false, false);
    EXPECT_FALSE(rig.fx(AudioFXType::SFX_POP).IsPlaying());
    EXPECT_FALSE(rig.fx(AudioFXType::SFX_WII_01).IsPlaying());
    EXPECT_EQ(aa::Peak(rig.Capture(5)), 0.0f);
}

TEST(AudioController, OneInstanceRefusesASecondPlayUntilTheFirstHasEnded) {
    Rig rig;
    rig.controller->PlayFX(AudioFXType::SFX_WII_01, true);
    rig.harness.Frames(10);
    rig.controller->PlayFX(AudioFXType::SFX_WII_01, true);
    EXPECT_EQ(rig.BusySources(), 1);
    // 10 + 25 = 35 frames is about 0.58 s, longer than the clip, so the source becomes free with
    // no stop call.
    rig.harness.Frames(25);  // the 0.5 s clip has ended by itself
    EXPECT_EQ(rig.BusySources(), 0);
    rig.controller->PlayFX(AudioFXType::SFX_WII_01, true);
    EXPECT_EQ(rig.BusySources(), 1);
    // Without the flag a second instance starts, and the record follows only the newer one.
    game::AudioSourceController* first = rig.fx(AudioFXType::SFX_WII_01).audioSourceController.get();
    rig.controller->PlayFX(AudioFXType::SFX_WII_01);
    EXPECT_EQ(rig.BusySources(), 2);
    EXPECT_NE(rig.fx(AudioFXType::SFX_WII_01).audioSourceController.get(), first);
    // StopFX reaches a source only through the record's link, which the second play has
    // overwritten, so it stops the newer instance and clears the link.
    rig.controller->StopFX(AudioFXType::SFX_WII_01);
    EXPECT_TRUE(first->IsPlaying()) << "the first play is out of the record's reach";
    EXPECT_FALSE(rig.fx(AudioFXType::SFX_WII_01).audioSourceController);
}

TEST(AudioController, FadeOutOfTheMusicFallsOverRealTimeThenFreesTheSource) {
    Rig rig;
    rig.controller->FadeOut(AudioFXType::MUSIC_MENU, 0.25f);  // not playing: nothing happens
    // 20 frames are more than the 15 that a 0.25 s fade takes, so a fade started by mistake would
    // have had time to show.
    rig.harness.Frames(20);
    EXPECT_EQ(rig.BusySources(), 0);

    rig.controller->PlayFX(AudioFXType::MUSIC_MENU, false, true);
    rig.harness.Frames(3);
    // With scaled time frozen, the volume can only fall if the fade counts unscaled time.
    engine::Time::SetTimeScale(0);
    // Source and controller are fetched before the fade, because its end clears the record's link
    // and they could not be found through it afterwards.
    engine::AudioSource* source = rig.SourceOf(AudioFXType::MUSIC_MENU);
    game::AudioSourceController* controller = rig.fx(AudioFXType::MUSIC_MENU).audioSourceController.get();
    rig.controller->FadeOut(AudioFXType::MUSIC_MENU, 0.25f);
    std::vector<float> volumes;
    for (int i = 0; i < 15; ++i) {
        rig.harness.Frame();
        volumes.push_back(source->volume);
    }
    EXPECT_FLOAT_EQ(volumes.front(), 0.8f);
    // Frame 0 shows the full volume, so index 7 has seven of the 15 frames behind it: 0.8 * 8 / 15
    // is about 0.427.
    EXPECT_NEAR(volumes[7], 0.8f * (1.0f - 7.0f / 15.0f), 1e-4f);
    for (size_t i = 1; i < volumes.size(); ++i) EXPECT_LT(volumes[i], volumes[i - 1]);
    // The loop covers elapsed frames 0 to 14, and the last volume is 0.8 / 15, about 0.053, so the
    // fade has not yet reached zero.
    EXPECT_TRUE(controller->fading) << "a fade ends one frame after its time";
    rig.harness.Frames(2);
    EXPECT_FALSE(controller->fading);
    EXPECT_FLOAT_EQ(source->volume, 0.0f);
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_FALSE(source->clip) << "stopped and freed";
    EXPECT_FALSE(rig.fx(AudioFXType::MUSIC_MENU).audioSourceController) << "the record forgot it";
    EXPECT_EQ(aa::Peak(rig.Capture(3)), 0.0f);
}

TEST(AudioController, FadeOutAllThenResumeAllLeavesPermanentSoundsAlone) {
    Rig rig;
    rig.controller->PlayFX(AudioFXType::MUSIC_MENU, false, true);
    rig.controller->PlayFX(AudioFXType::SFX_BOING);
    rig.harness.Frame();
    engine::AudioSource* music = rig.SourceOf(AudioFXType::MUSIC_MENU);
    engine::AudioSource* boing = rig.SourceOf(AudioFXType::SFX_BOING);

    rig.controller->FadeOutAll();
    // The bulk fade takes half a second, 30 frames; the two extra ones let it reach zero and then
    // pause the source.
    rig.harness.Frames(32);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume, 0.8f);
    EXPECT_TRUE(boing->isPaused());
    EXPECT_FLOAT_EQ(boing->volume, 0.0f);
    EXPECT_TRUE(rig.fx(AudioFXType::SFX_BOING).IsPlaying()) << "paused counts as playing";

    rig.controller->ResumeAll();
    rig.harness.Frame();
    EXPECT_TRUE(boing->isPlaying());
    EXPECT_FLOAT_EQ(boing->volume, 0.0f) << "back from the volume it was paused at";
    rig.harness.Frames(15);
    // The frame above was the fade's start, so 15 of its 30 frames have passed and the volume is
    // half of 0.9.
    EXPECT_NEAR(boing->volume, 0.9f * 0.5f, 0.02f);
    rig.harness.Frames(17);
    EXPECT_FLOAT_EQ(boing->volume, 0.9f);
    EXPECT_FLOAT_EQ(music->volume, 0.8f);
}

// Muting and resuming are not mirror images: MuteSounds pauses every playing source, but ResumeAll
// passes over permanent ones, so after this pair the music stays paused.
TEST(AudioController, MuteSoundsPausesPermanentOnesTooAndResumeAllLeavesThemPaused) {
    Rig rig;
    rig.controller->PlayFX(AudioFXType::MUSIC_MENU, false, true);
    rig.controller->PlayFX(AudioFXType::SFX_BOING);
    rig.harness.Frame();
    engine::AudioSource* music = rig.SourceOf(AudioFXType::MUSIC_MENU);
    engine::AudioSource* boing = rig.SourceOf(AudioFXType::SFX_BOING);
    rig.controller->MuteSounds();
    rig.harness.Frames(17);
    EXPECT_TRUE(music->isPaused());
    EXPECT_TRUE(boing->isPaused());
    EXPECT_EQ(aa::Peak(rig.Capture(3)), 0.0f);

    rig.controller->ResumeAll();
    rig.harness.Frames(32);
    EXPECT_TRUE(music->isPaused());
    EXPECT_TRUE(boing->isPlaying());
    // The level equals the effect's alone; music still sounding would raise it.
    EXPECT_NEAR(rig.SettledRms(), ToneRms(0.5f) * 0.9f, 0.003f) << "only the effect is heard";
}

TEST(AudioController, StopAllFadesAndFreesTheNonPermanentSources) {
    Rig rig;
    rig.controller->PlayFX(AudioFXType::MUSIC_MENU, false, true);
    rig.controller->PlayFX(AudioFXType::SFX_BOING);
    rig.controller->PlayFX(AudioFXType::SFX_COLLECT_STAR);
    rig.harness.Frame();
    // Kept so that the record's link can be compared with it after the stop.
    game::AudioSourceController* boing = rig.fx(AudioFXType::SFX_BOING).audioSourceController.get();
    rig.controller->StopAll();
    rig.harness.Frames(17);
    EXPECT_EQ(rig.BusySources(), 1);
    EXPECT_TRUE(rig.fx(AudioFXType::MUSIC_MENU).IsPlaying());
    EXPECT_FALSE(boing->IsPlaying());
    // A link that is set does not prove that the sound plays. After StopAll it still points to a
    // source that is free again, whereas StopFX and a finished FadeOut clear it.
    EXPECT_EQ(rig.fx(AudioFXType::SFX_BOING).audioSourceController.get(), boing)
        << "a bulk stop leaves the record remembering its source";
}

TEST(AudioController, GoToMainMenuFadesTheMusicInFromSilenceAndLoopsIt) {
    Rig rig;
    rig.controller->GoToMainMenu();
    EXPECT_EQ(rig.controller->currentSnapshot, rig.mixer.menu);
    engine::AudioSource* music = rig.SourceOf(AudioFXType::MUSIC_MENU);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->loop);
    // The fade in lasts one second. Its first frame only sets the start, so 31 frames mean 30 of
    // 60 steps, or half of 0.8.
    rig.harness.Frames(31);
    EXPECT_NEAR(music->volume, 0.8f * 0.5f, 0.02f);
    rig.harness.Frames(31);
    EXPECT_FLOAT_EQ(music->volume, 0.8f);
    rig.controller->GoToMainMenu();  // already playing: no second instance
    EXPECT_EQ(rig.BusySources(), 1);
    // 240 frames are 4 s on top of the 62 already played, so the clip must have wrapped round by
    // now.
    rig.harness.Frames(60 * 4);
    EXPECT_TRUE(music->isPlaying()) << "looped past the clip's 4 s";

    // Leaving for another scene stops the permanent music too, which StopAll would have kept.
    rig.controller->GoToBetweenScenes();
    rig.harness.Frames(17);
    EXPECT_EQ(rig.BusySources(), 0);
}

// GoToCOPPA only records the chosen snapshot. The mixer's groups start moving when
// BackToLastSnapshot is called, and take 0.25 s to arrive.
TEST(AudioController, SnapshotsAreSelectedThenTransitionedToOverTheirTime) {
    Rig rig;
    rig.controller->GoToCOPPA();
    EXPECT_EQ(rig.controller->currentSnapshot, rig.mixer.coppa);
    rig.harness.Frames(30);
    EXPECT_FLOAT_EQ(rig.mixer.music->volume, 1.0f) << "selecting does not move the mixer";

    rig.controller->PlayFX(AudioFXType::MUSIC_MENU, false, true);
    rig.harness.Frames(2);
    // Measured before the transition starts, so that the last check can compare a ratio and need
    // not know the clip's own level.
    const float full = rig.SettledRms();
    rig.controller->BackToLastSnapshot();
    rig.harness.Frames(8);
    // Unlike a source's fade, the transition already moves on its first frame: after 8 of 15
    // frames the volume is 1 - 0.65 * 8 / 15, about 0.653.
    EXPECT_NEAR(rig.mixer.music->volume, 1.0f - 0.65f * 8.0f / 15.0f, 1e-3f);
    rig.harness.Frames(8);
    EXPECT_FLOAT_EQ(rig.mixer.music->volume, 0.35f);
    EXPECT_FLOAT_EQ(rig.mixer.effects->volume, 1.0f);
    EXPECT_NEAR(rig.SettledRms() / full, 0.35f, 0.01f);
}

// SFX_OLE has no record in the rig's database, so lookups by type find nothing. Each entry point
// must accept that, and a null record, without taking a source.
TEST(AudioController, TypesWithoutARecordDoNothing) {
    Rig rig;
    rig.controller->PlayFX(AudioFXType::NONE);
    rig.controller->PlayFX(AudioFXType::SFX_OLE);
    rig.controller->FadeIn(AudioFXType::SFX_OLE, 0.5f, false, false);
    rig.controller->FadeOut(AudioFXType::SFX_OLE, 0.5f);
    rig.controller->Fade(AudioFXType::SFX_OLE, 0.5f, 0.2f);
    rig.controller->StopFX(AudioFXType::SFX_OLE);
    rig.controller->StopFX(nullptr);
    rig.controller->PlayFX(nullptr, false, false);
    // A few frames run so that a fade or play begun by mistake would show up as a busy source.
    rig.harness.Frames(3);
    EXPECT_EQ(rig.BusySources(), 0);
}

TEST(AudioController, ActorSoundsArePlayedByType) {
    Rig rig;
    game::PlayActorSound(game::ActorSound::SFX_WII_01, true);
    // The flag allows one instance, so this repeat is refused and the total below is two, not
    // three.
    game::PlayActorSound(game::ActorSound::SFX_WII_01, true);
    game::PlayActorSound(game::ActorSound::SFX_BOING);
    EXPECT_TRUE(rig.fx(AudioFXType::SFX_WII_01).IsPlaying());
    EXPECT_TRUE(rig.fx(AudioFXType::SFX_BOING).IsPlaying());
    EXPECT_EQ(rig.BusySources(), 2);
    rig.controller->gameObject().SetActive(false);
    // A direct call still works on the inactive controller. It silences the first boing, so the
    // final check can only fail if the actor's request was heard.
    rig.controller->StopFX(AudioFXType::SFX_BOING);
    game::PlayActorSound(game::ActorSound::SFX_BOING);
    EXPECT_FALSE(rig.fx(AudioFXType::SFX_BOING).IsPlaying()) << "an inactive controller does not listen";
}
