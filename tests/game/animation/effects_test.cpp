// Fades, the counter, the spinner and the scale pulse on their worked examples: start value on the
// first step, end value on the step that reaches the duration, the end on the step after.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "src/animation/fade_sprite.hpp"
#include "src/animation/fade_ui.hpp"
#include "src/animation/fade_ui_loop.hpp"
#include "src/animation/fx_animated_counter.hpp"
#include "src/animation/fx_rotation.hpp"
#include "src/animation/fx_scale.hpp"

namespace {

// Puts a fader and the group it fades on one object and counts the calls of the end action in
// finished. The tests pass their own times to UpdateFade and run no harness frames.
struct FadeUITest : ::testing::Test {
    engine::TestHarness h;
    engine::CanvasGroup* group = nullptr;
    game::FadeUI* fade = nullptr;
    int finished = 0;

    void SetUp() override {
        auto* go = engine::CreateGameObject("screen");
        group = go->AddComponent<engine::CanvasGroup>();
        fade = go->AddComponent<game::FadeUI>();  // finds the group on its object
    }
};

TEST_F(FadeUITest, FadesInStepsAndEndsOnTheStepAfterReachingTheEnd) {
    fade->PrepareToFade(0, 1, 0.5f, false, [this] { ++finished; });
    // The start alpha is on the group before any update, so nothing flashes at the old alpha until
    // the first step.
    EXPECT_FLOAT_EQ(group->alpha, 0);
    struct Case {
        float alpha;
        bool running;
        int finished;
    };
    // Each step is a quarter of the 0.5 s. The alpha is written for the time before the step,
    // which is why the first shows 0 and the fifth shows 1 while still running. The sixth ends the
    // fade and calls the action; the seventh shows that further updates do not call it again.
    const Case steps[] = {{0, true, 0}, {0.25f, true, 0}, {0.5f, true, 0}, {0.75f, true, 0},
                          {1, true, 0}, {1, false, 1},    {1, false, 1}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        fade->UpdateFade(0.125f);
        EXPECT_FLOAT_EQ(group->alpha, steps[i].alpha) << "step " << i + 1;
        EXPECT_EQ(fade->IsRunning(), steps[i].running) << "step " << i + 1;
        EXPECT_EQ(finished, steps[i].finished) << "step " << i + 1;
    }
}

TEST_F(FadeUITest, PreparingTheAlphaItAlreadyHasKeepsTheFaderAsItWas) {
    group->alpha = 1;
    fade->PrepareToFadeIn(0.5f, false, [this] { ++finished; });  // idle: stays idle
    // Ten steps make 1.25 s, well past the 0.5 s asked for, so a fade that had started would have
    // ended and called its action.
    for (int i = 0; i < 10; ++i) fade->UpdateFade(0.125f);
    EXPECT_FALSE(fade->IsRunning());
    EXPECT_EQ(finished, 0);

    // Running: the fade goes on with the new values and only the new action is called.
    int oldAction = 0;
    // This one does start, because the group is at 1 and the target is 0.
    fade->PrepareToFadeOut(0.5f, false, [&] { ++oldAction; });
    fade->UpdateFade(0.125f);
    fade->UpdateFade(0.125f);
    group->alpha = 1;                                                     // something else put it back
    fade->PrepareToFade(0.25f, 1, 0.25f, false, [this] { ++finished; });  // group now 0.25
    EXPECT_TRUE(fade->IsRunning());
    // Four steps are enough even if the 0.25 s were counted from the beginning: 0.25, 0.625, 1 and
    // the step that ends it.
    for (int i = 0; i < 4; ++i) fade->UpdateFade(0.125f);
    EXPECT_FALSE(fade->IsRunning());
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(finished, 1);
    // A fader holds one end action, so the later call replaced this one before the fade ended.
    EXPECT_EQ(oldAction, 0);
}

TEST_F(FadeUITest, LoopsPingPongAndFinishInmediateJumpsToTheEnd) {
    // With 0.125 s steps each half-cycle of 0.25 s is crossed in two, so the alpha moves by 0.5 at
    // a time.
    fade->PrepareToFade(0, 1, 0.25f, true, [this] { ++finished; });
    std::vector<float> alphas;
    for (int i = 0; i < 8; ++i) {
        fade->UpdateFade(0.125f);
        alphas.push_back(group->alpha);
    }
    // Each end shows on the step that reaches it, the turning step and the new half's first step.
    EXPECT_EQ(alphas, (std::vector<float>{0, 0.5f, 1, 1, 1, 0.5f, 0, 0}));
    EXPECT_TRUE(fade->IsRunning());
    // Turning round is not an end: a looping fade does not call its action by itself.
    EXPECT_EQ(finished, 0);

    // The eighth step above was a turning step at 0, so the half now under way runs from 0 to 1.
    // The jump therefore lands on 1, and this call does run the action that the loop held back.
    fade->FinishInmediate();
    EXPECT_FALSE(fade->IsRunning());
    EXPECT_FLOAT_EQ(group->alpha, 1) << "the end of the half-cycle just begun";
    EXPECT_EQ(finished, 1);
    fade->HideFromCurrentState(0.25f);  // no action of its own: the old one is dropped
    // Shows 1, 0.5 and 0, then ends on the fourth step.
    for (int i = 0; i < 4; ++i) fade->UpdateFade(0.125f);
    EXPECT_FALSE(fade->IsRunning());
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_EQ(finished, 1);
}

// A zero duration is the exception to the extra ending step: end alpha, stop and action all come
// in one update.
TEST_F(FadeUITest, AFadeOfNoLengthEndsOnItsFirstStep) {
    fade->PrepareToFade(0, 1, 0, false, [this] { ++finished; });
    fade->UpdateFade(0.016f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FALSE(fade->IsRunning());
    EXPECT_EQ(finished, 1);
}

TEST(FadeSprite, FadesTheRendererAndLoopsWhenAsked) {
    engine::TestHarness h;
    auto* go = engine::CreateGameObject("sprite");
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    auto* fade = go->AddComponent<game::FadeSprite>();
    fade->PrepareToFadeOut(0.5f);
    EXPECT_EQ(sr->color, engine::Color::white());
    // Six values for a fade of four quarters: the start, the four steps down to 0, and the step
    // that ends it. IsFading is read before each update, so it is still true ahead of the last
    // one.
    const float alphas[] = {1, 0.75f, 0.5f, 0.25f, 0, 0};
    for (float a : alphas) {
        EXPECT_TRUE(fade->IsFading());
        fade->UpdateFade(0.125f);
        EXPECT_FLOAT_EQ(sr->color.a, a);
    }
    EXPECT_FALSE(fade->IsFading());

    fade->PrepareToFade(engine::Color(1, 0, 0, 1), engine::Color(0, 0, 1, 1), 0.25f, true);
    for (int i = 0; i < 5; ++i) fade->UpdateFade(0.125f);  // red, purple, blue, blue (turns), blue
    EXPECT_EQ(sr->color, engine::Color(0, 0, 1, 1));
    // The way back from blue to red is now halfway, and all channels are blended, not only alpha.
    fade->UpdateFade(0.125f);
    EXPECT_EQ(sr->color, engine::Color(0.5f, 0, 0.5f, 1));
    EXPECT_TRUE(fade->IsFading());
}

TEST(FadeUILoop, PulsesWhileLoopingThenFadesOutFromWhereItIs) {
    engine::TestHarness h;
    auto* image = engine::CreateGameObject("glow")->AddComponent<engine::Image>();
    game::FadeUILoop loop;
    // The image pulses between alpha 1 and 0.5, and each half takes 0.25 s.
    loop.Init(0.5f, 0.25f, image);
    loop.SetLoop(true);
    std::vector<float> alphas;
    for (int i = 0; i < 6; ++i) {
        loop.UpdateFade(0.125f);
        alphas.push_back(image->color.a);
    }
    // Each end shows twice, on the step that reaches it and on the first step of the way back.
    // FadeUI shows its ends three times, because its turning takes a step of its own.
    EXPECT_EQ(alphas, (std::vector<float>{1, 0.75f, 0.5f, 0.5f, 0.75f, 1}));
    loop.UpdateFade(0.125f);  // 1 again, then turns round
    loop.UpdateFade(0.125f);
    EXPECT_FLOAT_EQ(image->color.a, 0.75f);
    loop.SetLoop(false);  // 0.25 s from 0.75 down to 0, and it stays there
    // The fade out starts at the present alpha, not at 1, so there is no jump: halfway it is 0.75
    // / 2 = 0.375. The two extra zeros check that no new pulse begins.
    for (float want : {0.75f, 0.375f, 0.0f, 0.0f, 0.0f}) {
        loop.UpdateFade(0.125f);
        EXPECT_FLOAT_EQ(image->color.a, want);
    }
}

TEST(FX_AnimatedCounter, CountsInStepsAndFinishesOnTheStepAfterTheEnd) {
    game::FX_AnimatedCounter counter;
    int finished = 0;
    // Counts from 0 to 100 in one second, so each 0.25 s step adds 25 once the first has shown the
    // start value.
    counter.Init(1, 0, 100, [&] { ++finished; });
    counter.UpdateState(0.25f);  // not started: nothing
    EXPECT_EQ(counter.GetCurrentCounter(), 0);
    EXPECT_FLOAT_EQ(counter.currentTimer, 0);
    counter.StartAnimation();
    for (int want : {0, 25, 50, 75, 100}) {
        counter.UpdateState(0.25f);
        EXPECT_EQ(counter.GetCurrentCounter(), want);
        EXPECT_TRUE(counter.IsAnimating());
    }
    EXPECT_EQ(finished, 0);
    counter.UpdateState(0.25f);
    EXPECT_EQ(counter.GetCurrentCounter(), 100);
    EXPECT_FALSE(counter.IsAnimating());
    EXPECT_EQ(finished, 1);

    struct Case {
        float value;
        int shown;
    };
    // The shown number is cut towards zero, so -37.9 gives -37 and not -38. A value beyond the int
    // range, such as 3e9, is held at the largest int, because converting it directly would be
    // undefined.
    for (const Case c : {Case{37.9f, 37}, Case{-37.9f, -37}, Case{0.99f, 0}, Case{3e9f, 2147483647}}) {
        // Written straight into the field to test the rounding without running an animation.
        counter.currentCounter = c.value;
        EXPECT_EQ(counter.GetCurrentCounter(), c.shown) << c.value;
    }
}

TEST(FX_AnimatedCounter, SkipJumpsToTheEndWithoutTheAction) {
    game::FX_AnimatedCounter counter;
    int finished = 0;
    counter.Init(1, 10, 20, [&] { ++finished; });
    counter.StartAnimation();
    counter.UpdateState(0.25f);
    // Called at a quarter of the way. The timer is moved to the full duration as well, so value
    // and time agree afterwards.
    counter.Skip();
    EXPECT_EQ(counter.GetCurrentCounter(), 20);
    EXPECT_FALSE(counter.IsAnimating());
    EXPECT_FLOAT_EQ(counter.currentTimer, 1);
    // One more update after the skip shows that the action is not merely delayed.
    counter.UpdateState(0.25f);
    EXPECT_EQ(finished, 0);
}

TEST(FX_Scale, PulsesAndAfterStopFinishesAtTheSmallEnd) {
    game::FX_Scale pulse;
    // Each half of the pulse takes 0.5 s, so a 0.25 s step changes the scale by 0.1.
    pulse.Init(0.5f, engine::Vector3::one(), {1.2f, 1.2f, 1.2f});
    pulse.StartAnimation();
    std::vector<float> xs;
    auto step = [&] {
        pulse.Update(0.25f);
        xs.push_back(pulse.GetCurrentScale().x);
    };
    step();                 // 1.0
    step();                 // 1.1
    pulse.StopAnimation();  // while growing
    // Right after the stop the scale reads as the small end, although the pulse goes on: the next
    // update continues with 1.2. Callers must keep updating until IsAnimating is false.
    EXPECT_FLOAT_EQ(pulse.GetCurrentScale().x, 1);
    while (pulse.IsAnimating() && xs.size() < 20) step();
    // Stops the test on a wrong count, since the comparison below would otherwise read past the
    // six expected values. The limit of 20 in the loop above keeps a pulse that never ends from
    // hanging the test.
    ASSERT_EQ(xs.size(), 6u);
    const float want[] = {1, 1.1f, 1.2f, 1.2f, 1.1f, 1};  // grows on, then shrinks back and stops
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i], want[i]) << i;
    EXPECT_FLOAT_EQ(pulse.GetCurrentScale().x, 1);
    pulse.Update(0.25f);
    EXPECT_FLOAT_EQ(pulse.GetCurrentScale().x, 1);
}

TEST(FX_Rotation, SpinsAboutZWithScaledTime) {
    engine::TestHarness h;
    auto* spinner = engine::CreateGameObject("spinner")->AddComponent<game::FX_Rotation>();
    spinner->speed = -90;
    // Thirty frames of 1/60 s are half a second, so -90 degrees per second give -45. The tolerance
    // covers the rounding of thirty small turns.
    h.Frames(30, 1.0f / 60);
    EXPECT_NEAR(spinner->transform().localEulerAngles.z, -45, 1e-3);
}

}  // namespace
