// The sounds of sprite-animation states, heard through a loopback audio system and a small pool.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/object_api.hpp"
#include "engine/core/random.hpp"
#include "engine/core/test_harness.hpp"
#include "sprite_frames.hpp"
#include "src/animation/states_sprite_animation.hpp"
#include "src/audio/audio_controller.hpp"
#include "src/audio/audio_fx.hpp"
#include "src/audio/audio_source_controller.hpp"
#include "src/time/delta_time_controller.hpp"

using namespace engine;
using animtest::Frames;

namespace {

// The fixture builds one animation with states A, B and C, whose sounds go through a single audio
// controller. SetUp leaves the controller's source list empty, so a test calls Pool first and
// picks how many sounds can run at once. It then drives the animation by hand with Restart,
// GoToState and UpdateAnimation, and reads the result from the records' IsPlaying or from Busy.
class StateSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.engine().AddSystem(std::make_unique<AudioSystem>());
        gameplayTime = CreateGameObject("DeltaTime")->AddComponent<game::DeltaTimeController>();
        audio = CreateGameObject("Audio")->AddComponent<game::AudioController>();
        for (auto* fx : {&loopA, &soundB, &soundC, &step}) {
            fx->clip = AudioClip::FromMono("tone", 48000, std::vector<float>(48000, 0.1f));
            fx->volume = 0.7f;
        }
        anim = CreateGameObject("thing")->AddComponent<game::StatesSpriteAnimation>();
        anim->initialState = "A";
        anim->states.resize(3);
        const char* names[] = {"A", "B", "C"};
        // With two frames of 0.1 s each, one UpdateAnimation(0.1f) uses up exactly one frame's
        // time.
        for (int i = 0; i < 3; ++i) {
            anim->states[i].state = names[i];
            anim->states[i].frames = Frames(names[i], 2);
            anim->states[i].frameTime = 0.1f;
        }
        anim->states[0].sfx = &loopA;
        anim->states[0].audioLooped = true;
        // B stops the sound of the state before it and C does not; the tests rely on this
        // difference.
        anim->states[1].sfx = &soundB;
        anim->states[1].stopPreviousSFX = true;
        anim->states[2].sfx = &soundC;
        // The step sound belongs to frame index 1, C's last frame, and is separate from the
        // state's own sound.
        anim->states[2].audioEffectsByFrame = {{&step, 1}};
    }

    // Adds to whatever the list already holds, so a second call would enlarge the pool rather than
    // resize it.
    void Pool(int size) {
        for (int i = 0; i < size; ++i) {
            GameObject* go = CreateGameObject("Source");
            auto* c = go->AddComponent<game::AudioSourceController>();
            c->audioSource = go->AddComponent<AudioSource>();
            audio->audioSourcesControllers.push_back(c);
        }
    }
    int Busy() const {
        int n = 0;
        for (const auto& s : audio->audioSourcesControllers) n += s->IsPlaying() ? 1 : 0;
        return n;
    }

    TestHarness h;
    game::DeltaTimeController* gameplayTime = nullptr;
    game::AudioController* audio = nullptr;
    game::StatesSpriteAnimation* anim = nullptr;
    game::AudioFX loopA, soundB, soundC, step;
};

TEST_F(StateSoundTest, EnteringAStateThatStopsThePreviousSoundFreesItsSourceFirst) {
    Pool(1);  // the new state's sound can only start if the old one was stopped before it
    anim->Restart();
    ASSERT_TRUE(loopA.IsPlaying());
    anim->GoToState("A");  // one instance at a time
    EXPECT_EQ(Busy(), 1);
    anim->GoToState("B");
    EXPECT_FALSE(loopA.IsPlaying());
    EXPECT_TRUE(soundB.IsPlaying());
    anim->GoToState("C");  // does not stop B: the pool is full, C is dropped
    EXPECT_TRUE(soundB.IsPlaying());
    EXPECT_FALSE(soundC.IsPlaying());
    // The current state is C, whose sound never got a source, so stopping it releases nothing and
    // the retry meets the same full pool.
    anim->StopCurrentStateSFX();
    anim->PlayCurrentStateSFX();
    EXPECT_FALSE(soundC.IsPlaying()) << "B still holds the only source";
}

TEST_F(StateSoundTest, WithGameplayTimeDisabledStateSoundsAreSilentButFrameSoundsPlay) {
    Pool(2);
    // Switched off before Restart, so that entering A is silent as well as entering C.
    gameplayTime->SetEnabled(false);
    anim->Restart();
    anim->GoToState("C");
    EXPECT_EQ(Busy(), 0);
    anim->UpdateAnimation(0.1f);  // frame 0 -> 1
    EXPECT_FALSE(step.IsPlaying());
    anim->UpdateAnimation(0.1f);  // frame 1's time ran out: its sound starts
    EXPECT_TRUE(step.IsPlaying());
    EXPECT_FALSE(soundC.IsPlaying());
}

TEST_F(StateSoundTest, FrameSoundsPlayAtTheRecordsVolumeWithARandomPitch) {
    Pool(1);
    std::set<int> pitches;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        Random::InitState(seed);
        // Frees the only source, which still holds the step sound of the previous seed.
        audio->audioSourcesControllers[0]->Stop();
        // Without this, C's own sound would take the single source on entry and the step sound
        // would be dropped.
        anim->states[2].sfx = nullptr;
        // Starting at frame 1 means a single 0.1 s update ends that frame and triggers its sound.
        anim->GoToState("C", 1);
        anim->UpdateAnimation(0.1f);
        ASSERT_TRUE(step.IsPlaying());
        AudioSource* s = audio->audioSourcesControllers[0]->audioSource.get();
        EXPECT_FLOAT_EQ(s->volume, 0.7f);
        EXPECT_GE(s->pitch, 0.5f);
        EXPECT_LE(s->pitch, 1.5f);
        // Pitches are grouped by tenths, so 0.73 counts as 7; the allowed range gives bins 5 to
        // 15, and twelve seeds must reach at least four of them.
        pitches.insert(static_cast<int>(s->pitch * 10));
    }
    EXPECT_GT(pitches.size(), 3u);
}

}  // namespace
