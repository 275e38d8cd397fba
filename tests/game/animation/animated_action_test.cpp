// The animated-action sequencer: order and timing of a sequence, waits, sounds at their time,
// skipping, insertion at the current index, and the completion action after the last action.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/audio_controller_rig.hpp"
#include "src/animation/animated_actions.hpp"
#include "src/animation/number_format.hpp"

namespace {

using engine::Vector3;
using game::AnimatedAction;
using game::AnimatedActionDirector;
using game::AudioFXType;

constexpr float DT = 0.125f;  // exact in binary, so every timer lands exactly

// Steps a director frame by frame, numbering the frames, and keeps a log of what happened when.
struct Sequence {
    AnimatedActionDirector director{[this] { Log("done"); }};
    std::vector<std::string> log;
    int frame = 0;

    void Log(const std::string& what) { log.push_back(std::to_string(frame) + " " + what); }
    template <class T>
    T& Add(std::unique_ptr<T> action, const std::string& name) {
        action->startAction = [this, name] { Log(name + " start"); };
        action->finishAction = [this, name] { Log(name + " finish"); };
        return static_cast<T&>(director.AddAction(std::move(action)));
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            director.UpdateState(DT);
        }
    }
};

TEST(AnimatedActionDirector, PlaysActionsInOrderWithTheirWaitsThenTheCompletionAction) {
    engine::TestHarness h;  // no audio controller: a set sound is skipped silently
    auto* a = engine::CreateGameObject("a");
    auto* b = engine::CreateGameObject("b");
    auto* c = engine::CreateGameObject("c");
    Sequence s;
    auto& move = s.Add(std::make_unique<game::AnimatedActionPosition>(a->transform(), Vector3{},
                                                                      Vector3{4, 0, 0}, 0.5f, 0.0f),
                       "move");
    move.sfx = AudioFXType::SFX_POP;
    move.timeToPlaySFX = 0;
    s.Add(std::make_unique<game::AnimatedActionWaitTime>(0.25f), "wait");
    auto multiple = std::make_unique<game::AnimatedActionMultiple>(
        std::make_unique<game::AnimatedActionPosition>(b->transform(), Vector3{}, Vector3{1, 0, 0}, 0.25f,
                                                       0.0f),
        std::make_unique<game::AnimatedActionPosition>(c->transform(), Vector3{}, Vector3{1, 0, 0}, 0.5f,
                                                       0.0f),
        0.125f);
    s.Add(std::move(multiple), "both");

    s.Step();  // built state: nothing before Init
    EXPECT_TRUE(s.log.empty());
    EXPECT_FALSE(s.director.IsRunning());
    s.frame = 0;
    s.director.Init();

    // The position shows its start on its first frame and its end on the frame it finishes.
    std::vector<float> xs;
    for (int i = 0; i < 5; ++i) {
        s.Step();
        xs.push_back(a->transform().localPosition.x);
    }
    EXPECT_EQ(xs, (std::vector<float>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(move.sfxPlayed);
    s.Step(7);
    EXPECT_FLOAT_EQ(b->transform().localPosition.x, 1);
    EXPECT_FLOAT_EQ(c->transform().localPosition.x, 1);
    EXPECT_FALSE(s.director.IsRunning());
    // The wait counts from the frame after the one before it finished (frames 6 and 7); the
    // Multiple waits 0.125 s (frame 8) and ends with its slower part (0.5 s: frames 8 to 12).
    EXPECT_EQ(s.log,
              (std::vector<std::string>{"1 move start", "5 move finish", "7 wait start", "7 wait finish",
                                        "8 both start", "12 both finish", "12 done"}));
    s.Step(3);
    EXPECT_EQ(s.log.size(), 7u) << "a finished director does nothing";
}

TEST(AnimatedActionDirector, WaitTimeOfOneSecondFinishesOnTheFourthQuarterSecondUpdate) {
    game::AnimatedActionWaitTime wait(1.0f);
    int updates = 0;
    while (!wait.IsFinished() && updates < 10) {
        wait.UpdateState(0.25f);
        ++updates;
    }
    EXPECT_EQ(updates, 4);
}

TEST(AnimatedActionDirector, ASoundPlaysOnceAtItsTimeAfterTheStart) {
    audio_rig::Rig rig;
    auto* label = engine::CreateGameObject("label")->AddComponent<engine::Text>();
    game::AnimatedActionCounterUI counter(label, "+0", 0.5f, 0, 4, nullptr, 0.0f, AudioFXType::SFX_POP,
                                          0.25f);
    std::vector<std::string> texts;
    std::vector<bool> playing;
    for (int i = 0; i < 7; ++i) {
        counter.UpdateState(0.1f);
        texts.push_back(label->text);
        playing.push_back(rig.fx(AudioFXType::SFX_POP).IsPlaying());
    }
    // Timer after each step: 0.1, 0.2, 0.3: the sound starts on the third animating step.
    EXPECT_EQ(playing, (std::vector<bool>{false, false, true, true, true, true, true}));
    EXPECT_EQ(rig.BusySources(), 1) << "played once";
    EXPECT_EQ(texts, (std::vector<std::string>{"+0", "+0", "+1", "+2", "+3", "+4", "+4"}));
    EXPECT_TRUE(counter.IsFinished());  // 0.5 s counter: r = 1.2 > 1 on the sixth step
}

TEST(FormatNumber, CounterPatterns) {
    struct Case {
        int value;
        const char* pattern;
        const char* want;
    };
    const Case cases[] = {
        {7, "0", "7"},
        {7, "000", "007"},
        {12345, "#,##0", "12,345"},
        {1234567, "#,##0", "1,234,567"},
        {999, "#,##0", "999"},
        {3, "x0", "x3"},
        {3, "+0 pts", "+3 pts"},
        {0, "#", ""},
        {-1234, "#,##0", "-1,234"},
        {42, "", "42"},
        {42, "stars", "42"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::FormatNumber(c.value, c.pattern), c.want) << c.pattern;
}

TEST(AnimatedActionDirector, SkippingTheCurrentActionLeavesItsEndStateAndMovesOnNextUpdate) {
    engine::TestHarness h;
    auto* target = engine::CreateGameObject("target");
    auto* image = engine::CreateGameObject("image")->AddComponent<engine::Image>();
    auto* camera = engine::CreateGameObject("camera")->AddComponent<engine::Camera>();
    auto* label = engine::CreateGameObject("label")->AddComponent<engine::Text>();
    auto* sparkles = engine::CreateGameObject("sparkles")->AddComponent<engine::ParticleSystem>();
    int counted = 0;
    Sequence s;
    s.Add(std::make_unique<game::AnimatedActionPosition>(target->transform(), Vector3{}, Vector3{5, 5, 0},
                                                         1.0f, 0.0f),
          "move");
    s.Add(std::make_unique<game::AnimatedActionColorUI>(engine::Color::black(), engine::Color(1, 0, 0, 1),
                                                        engine::AnimationCurve::Linear(0, 0, 1, 1), 1.0f,
                                                        image, 0.0f),
          "colour");
    s.Add(std::make_unique<game::AnimatedActionFOV>(
              camera, 60, 30, engine::AnimationCurve::EaseInOut(0, 0, 1, 1), 1.0f, 0.0f),
          "fov");
    s.Add(std::make_unique<game::AnimatedActionCounterUI>(
              label, "0", 1.0f, 0, 50, [&] { ++counted; }, 0.0f, AudioFXType::NONE, -1.0f),
          "count");
    s.Add(std::make_unique<game::AnimatedActionParticles>(sparkles, 0.0f), "burst");
    s.director.Init();

    s.Step(2);
    s.director.SkipCurrentAction();
    EXPECT_EQ(target->transform().localPosition, (Vector3{5, 5, 0}));
    s.Step(2);
    s.director.SkipCurrentAction();
    EXPECT_EQ(image->color, engine::Color(1, 0, 0, 1));
    s.Step(2);
    s.director.SkipCurrentAction();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30);
    s.Step(2);
    s.director.SkipCurrentAction();
    EXPECT_EQ(label->text, "50");
    EXPECT_EQ(counted, 0) << "a skipped counter does not call its action";
    EXPECT_FALSE(sparkles->isPlaying());
    s.Step(2);
    EXPECT_TRUE(sparkles->isPlaying());
    // Each skip is logged in the frame it came after; the director moves on in the next frame and
    // the next action starts in the one after that.
    EXPECT_EQ(s.log,
              (std::vector<std::string>{"1 move start", "2 move finish", "4 colour start", "4 colour finish",
                                        "6 fov start", "6 fov finish", "8 count start", "8 count finish",
                                        "10 burst start", "10 burst finish", "10 done"}));
}

TEST(AnimatedActionDirector, AColourActionEndsWhenItsCurveReachesOne) {
    engine::TestHarness h;
    auto* image = engine::CreateGameObject("image")->AddComponent<engine::Image>();
    // The curve reaches 1 halfway through the time.
    game::AnimatedActionColorUI colour(engine::Color::black(), engine::Color::white(),
                                       engine::AnimationCurve::Linear(0, 0, 0.5f, 1), 1.0f, image, 0.0f);
    int steps = 0;
    while (!colour.IsFinished() && steps < 20) {
        colour.UpdateState(DT);
        ++steps;
    }
    EXPECT_EQ(steps, 5);  // r = 0, 0.125 … 0.5
    EXPECT_EQ(image->color, engine::Color::white());
}

TEST(AnimatedActionDirector, InsertionRunsRightAfterTheCurrentAction) {
    Sequence s;
    for (int i = 1; i <= 5; ++i)
        s.Add(std::make_unique<game::AnimatedActionWaitTime>(0.0f), std::to_string(i));
    s.director.Init();
    s.Step(1);  // 1 runs and finishes; 2 is current
    ASSERT_EQ(s.director.currentActionIndex, 1);
    s.Add(std::make_unique<game::AnimatedActionWaitTime>(0.0f), "x");  // for its log callbacks
    auto inserted = std::move(s.director.actions.back());
    s.director.actions.pop_back();
    s.director.InsertOnCurrentIndex(std::move(inserted));
    s.Step(10);
    std::vector<std::string> starts;
    for (const auto& line : s.log)
        if (line.ends_with("start")) starts.push_back(line.substr(line.find(' ') + 1));
    EXPECT_EQ(starts,
              (std::vector<std::string>{"1 start", "2 start", "x start", "3 start", "4 start", "5 start"}));
    EXPECT_EQ(s.log.back(), "6 done");
}

TEST(AnimatedActionDirector, ACustomActionWaitsForWhoeverFinishesIt) {
    Sequence s;
    AnimatedAction* handedOut = nullptr;
    int finishedCallbacks = 0;
    s.Add(std::make_unique<game::AnimatedActionCustom>(
              [&](game::AnimatedActionCustom& a) { handedOut = &a; },
              [&](game::AnimatedActionCustom&) { ++finishedCallbacks; }, 0.0f),
          "custom");
    s.Add(std::make_unique<game::AnimatedActionWaitTime>(0.0f), "after");
    s.director.Init();
    s.Step(1);
    ASSERT_NE(handedOut, nullptr);
    s.director.SkipCurrentAction();  // does nothing to a custom action
    s.Step(5);
    EXPECT_EQ(s.director.currentActionIndex, 0);
    handedOut->FinishAnimation();
    EXPECT_EQ(finishedCallbacks, 1);
    s.Step(2);
    EXPECT_EQ(s.log, (std::vector<std::string>{"1 custom start", "6 custom finish", "8 after start",
                                               "8 after finish", "8 done"}));
}

TEST(AnimatedActionDirector, SkipSkipsEveryActionAndFinishesOnce) {
    engine::TestHarness h;
    auto* target = engine::CreateGameObject("target");
    Sequence s;
    s.Add(std::make_unique<game::AnimatedActionWaitTime>(0.0f), "first");
    s.Add(std::make_unique<game::AnimatedActionPosition>(target->transform(), Vector3{}, Vector3{2, 0, 0},
                                                         1.0f, 0.0f),
          "second");
    s.Add(std::make_unique<game::AnimatedActionWaitTime>(5.0f), "third");
    s.director.Init();
    s.Step(2);  // first finished, second animating
    s.director.Skip();
    EXPECT_FALSE(s.director.IsRunning());
    EXPECT_EQ(target->transform().localPosition.x, 2);
    EXPECT_EQ(s.log,
              (std::vector<std::string>{"1 first start", "1 first finish", "2 second start", "2 first finish",
                                        "2 second finish", "2 third finish", "2 done"}));
    s.Step(2);
    EXPECT_EQ(s.log.size(), 7u);

    // Finish ends without touching the actions; an empty director just ends.
    Sequence t;
    t.Add(std::make_unique<game::AnimatedActionWaitTime>(5.0f), "long");
    t.director.Init();
    t.director.Finish();
    EXPECT_EQ(t.log, (std::vector<std::string>{"0 done"}));
    Sequence empty;
    empty.director.Init();
    empty.Step();
    EXPECT_FALSE(empty.director.IsRunning());
    EXPECT_EQ(empty.log, (std::vector<std::string>{"1 done"}));
}

TEST(AnimatedActionDirector, AnAnimatorActionFinishesWhenItsStateHasPlayedThroughOrIsSkipped) {
    engine::TestHarness h;
    auto* star = engine::CreateGameObject("star");
    star->AddComponent<engine::Image>();
    auto* animator = star->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load("star_ui"));  // StarUI_On lasts 0.5 s
    Sequence s;
    s.Add(std::make_unique<game::AnimatedActionStarUI>(animator, "TURN_ON", "StarUI_On", 0.0f), "star 1");
    s.Add(std::make_unique<game::AnimatedActionAnimator>(animator, "TURN_ON", "StarUI_On", 0.0f), "star 2");
    s.director.Init();
    auto frame = [&] {
        s.Step();
        h.Frame(DT);  // the animator takes the trigger in LateUpdate
    };
    // Frame 1 sets the trigger and the animator enters the state; its pass reaches 1.0 in frame 5 and
    // passes it in frame 6, which the action sees in frame 7.
    while (s.log.size() < 2 && s.frame < 20) frame();
    EXPECT_EQ(s.log, (std::vector<std::string>{"1 star 1 start", "7 star 1 finish"}));
    // The next star rebinds the animator when it becomes current: off again, then the skip.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("StarUI_Off"));
    frame();
    s.director.SkipCurrentAction();
    h.Frame(DT);
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("StarUI_On"));
    EXPECT_GE(info.normalizedTime, 1.0f) << "SKIP lands on the end pose";
    EXPECT_FLOAT_EQ(star->transform().localScale.x, 1);
    EXPECT_EQ(s.log.back(), "8 star 2 finish");
}

}  // namespace
