/*
 * Drives an animator through a small character state machine and checks the state it is in and
 * what it writes to its targets. Most tests set parameters or call Play, then step time by hand
 * with Advance, which keeps the arithmetic exact; a few run whole engine frames to cover time
 * scale, disabling and destruction. An Advance that takes a transition enters the new state at
 * time 0 and writes its first pose, so later steps are counted from there. The event tests add
 * receivers to the same object, and the last tests build their own hierarchies for layers and late
 * binding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "animator_test_support.hpp"
#include "engine/animation/animation_events.hpp"
#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/core/time.hpp"

using namespace engine;
using animtest::Controller;
using animtest::FakeGraphic;

namespace {

// A character-like machine: an idle loop, a one-shot throw that returns by exit time, a fail state
// entered from any state, and a speed-driven run.
const char* CHARACTER = R"({
  "parameters": [
    {"name": "THROW", "type": "trigger"},
    {"name": "FAIL", "type": "trigger"},
    {"name": "SPEED", "type": "float", "default": 1},
    {"name": "happy", "type": "bool"}
  ],
  "clips": [
    {"name": "idle", "length": 1.0, "loop": true,
     "tracks": [
       {"path": "Body", "property": "sprite", "keys": [[0, "idle_01"], [0.5, "idle_02"]]},
       {"path": "Body", "property": "position.y", "keys": [[0, 0], [0.5, 1], [1, 0]]}
     ],
     "events": [{"time": 0.25, "function": "Beat", "float": 2.5, "string": "soft"}]},
    {"name": "throw", "length": 0.5,
     "tracks": [
       {"path": "Body", "property": "sprite", "keys": [[0, "throw_01"], [0.25, "throw_02"]]},
       {"path": "Body", "property": "scale", "keys": [[0, 1], [0.5, [2, 3]]]},
       {"path": "Body/Hand", "property": "active", "keys": [[0, false], [0.25, true]]}
     ],
     "events": [{"time": 0.25, "function": "Release"}]},
    {"name": "fail", "length": 0.5,
     "tracks": [
       {"path": "Body", "property": "color", "keys": [[0, [1, 1, 1, 1]], [0.5, [0, 0, 1, 0.5]]]},
       {"path": "Body", "property": "rotation", "interpolation": "step", "keys": [[0, 0], [0.25, 90]]}
     ]},
    {"name": "run", "length": 1.0, "loop": true,
     "tracks": [{"path": "Body", "property": "sprite", "keys": [[0, "run_01"]]}]}
  ],
  "layers": [{
    "initialState": "Idle",
    "states": [
      {"name": "Idle", "clip": "idle", "speedParameter": "SPEED"},
      {"name": "Throw", "clip": "throw"},
      {"name": "Fail", "clip": "fail"},
      {"name": "Run", "clip": "run"},
      {"name": "Cheer"}
    ],
    "transitions": [
      {"from": "*", "to": "Fail", "conditions": [{"trigger": "FAIL"}]},
      {"from": "Idle", "to": "Throw", "conditions": [{"trigger": "THROW"}]},
      {"from": "Throw", "to": "Idle", "exitTime": 1.0},
      {"from": "Idle", "to": "Run", "conditions": [{"float": "SPEED", "greater": 2}]},
      {"from": "Run", "to": "Idle", "conditions": [{"float": "SPEED", "less": 2}]},
      {"from": "Idle", "to": "Cheer", "conditions": [{"bool": "happy"}]},
      {"from": "Cheer", "to": "Idle", "conditions": [{"bool": "happy", "value": false}]}
    ]
  }]
})";

class AnimatorTest : public ::testing::Test {
protected:
    // Body, Hand and the graphic are in place before the controller is set, so that the paths
    // "Body" and "Body/Hand" in its clips have something to find.
    void SetUp() override {
        root = CreateGameObject("Character");
        body = CreateGameObject("Body", &root->transform());
        hand = CreateGameObject("Hand", &body->transform());
        graphic = body->AddComponent<FakeGraphic>();
        animator = root->AddComponent<Animator>();
        animator->SetController(Controller(CHARACTER));
    }

    bool InState(const char* name) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(name); }
    // Time in the state divided by its length. It goes on past 1, so 1.5 means one and a half
    // passes.
    float Normalized() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }

    // Declared first and built with the fixture, so an engine exists by the time SetUp creates
    // objects. The pointers below are only borrowed from it.
    TestHarness h;
    GameObject* root = nullptr;
    GameObject* body = nullptr;
    GameObject* hand = nullptr;
    FakeGraphic* graphic = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheInitialStateAndWritesItAtOnce) {
    // No Advance has run yet: setting the controller is enough to enter the state and write its
    // first pose.
    EXPECT_TRUE(InState("Idle"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_EQ(graphic->sprite, "idle_01");
    animator->Advance(0.25f);
    // Halfway between the keys at 0 and 0.5, whose values are 0 and 1.
    EXPECT_FLOAT_EQ(body->transform().localPosition.y, 0.5f);
    animator->Advance(0.3f);
    EXPECT_EQ(graphic->sprite, "idle_02");
    EXPECT_NEAR(Normalized(), 0.55f, 1e-5f);
}

TEST_F(AnimatorTest, TriggerTakesItsTransitionOnceAndIsConsumed) {
    animator->SetTrigger("THROW");
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("THROW")));
    animator->Advance(0.1f);
    EXPECT_TRUE(InState("Throw"));
    EXPECT_FLOAT_EQ(Normalized(), 0) << "a new state starts at its transition's offset";
    EXPECT_EQ(graphic->sprite, "throw_01") << "and is written at once";
    // Taking the transition uses the trigger up; otherwise the next return to Idle would throw
    // again.
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("THROW")));
    EXPECT_FALSE(hand->activeSelf());
}

TEST_F(AnimatorTest, TriggerWaitsUntilAStateCanUseItUnlessReset) {
    animator->SetTrigger("THROW");
    animator->Advance(0.1f);  // Idle -> Throw
    animator->SetTrigger("THROW");
    animator->Advance(0.1f);  // Throw has no THROW transition: the trigger stays set
    EXPECT_TRUE(InState("Throw"));
    // 0.1 + 0.45 = 0.55 s of a 0.5 s clip is normalized 1.1. The step ends in Idle although THROW
    // is still set, so one Advance does not chain into a second transition here.
    animator->Advance(0.45f);  // exit time reached: back to Idle, then the waiting trigger fires
    EXPECT_TRUE(InState("Idle"));
    animator->Advance(0.01f);
    EXPECT_TRUE(InState("Throw"));

    animator->Advance(0.6f);
    ASSERT_TRUE(InState("Idle"));
    animator->SetTrigger("THROW");
    animator->ResetTrigger("THROW");
    animator->Advance(0.1f);
    EXPECT_TRUE(InState("Idle"));
}

TEST_F(AnimatorTest, ExitTimeLeavesAfterOneFullPassAndNormalizedTimeKeepsGrowingUntilThen) {
    animator->Play("Throw");
    animator->Advance(0.3f);
    EXPECT_TRUE(InState("Throw"));
    EXPECT_NEAR(Normalized(), 0.6f, 1e-5f);
    // 0.49 s of 0.5 s is normalized 0.98, just short of the exit time.
    animator->Advance(0.19f);
    EXPECT_TRUE(InState("Throw"));
    animator->Advance(0.02f);  // normalized 1.02 >= exit time 1
    EXPECT_TRUE(InState("Idle"));
    // Properties only the throw animated go back to their bound values.
    EXPECT_FLOAT_EQ(body->transform().localScale.x, 1);
    // The throw switched the hand off at its first key, so this shows the bound value coming back.
    EXPECT_TRUE(hand->activeSelf());
}

TEST_F(AnimatorTest, NonLoopingStateHoldsItsLastFrameAndReportsPassesBeyondOne) {
    animator->SetTrigger("FAIL");
    animator->Advance(0.01f);
    ASSERT_TRUE(InState("Fail"));
    // Fail has no way out and does not loop: 0.75 s of 0.5 s reads as 1.5 passes while the pose
    // stays at the last keys.
    animator->Advance(0.75f);
    EXPECT_NEAR(Normalized(), 1.5f, 1e-5f);
    EXPECT_FLOAT_EQ(graphic->color.b, 1);
    EXPECT_FLOAT_EQ(graphic->color.r, 0);
    EXPECT_FLOAT_EQ(graphic->color.a, 0.5f);
    EXPECT_FLOAT_EQ(body->transform().localEulerAngles.z, 90);
}

TEST_F(AnimatorTest, AnyStateTransitionComesFirstButNotIntoItself) {
    animator->SetTrigger("THROW");
    animator->SetTrigger("FAIL");
    animator->Advance(0.1f);
    EXPECT_TRUE(InState("Fail"));
    // Only the trigger of the transition that was taken is used up.
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("THROW")));
    animator->Advance(0.2f);
    animator->SetTrigger("FAIL");
    animator->Advance(0.1f);
    EXPECT_TRUE(InState("Fail"));
    // 0.2 s + 0.1 s of a 0.5 s clip is 0.6; a restart would have read 0.
    EXPECT_NEAR(Normalized(), 0.6f, 1e-5f) << "no restart: any-state transitions skip their own target";
}

TEST_F(AnimatorTest, FloatAndBoolConditionsAndTheSpeedParameter) {
    // At exactly 2 neither "greater 2" nor "less 2" holds, so Idle and Run would each stay where
    // they are.
    animator->SetFloat("SPEED", 2);  // not strictly greater: stays
    animator->Advance(0.1f);
    EXPECT_TRUE(InState("Idle"));
    EXPECT_NEAR(Normalized(), 0.2f, 1e-5f) << "SPEED multiplies the idle state's speed";
    animator->SetFloat("SPEED", 2.5f);
    animator->Advance(0.1f);
    EXPECT_TRUE(InState("Run"));
    EXPECT_EQ(graphic->sprite, "run_01");
    animator->SetFloat("SPEED", 1);
    animator->Advance(0.1f);
    EXPECT_TRUE(InState("Idle"));
    // Unlike a trigger, a float keeps its value after a condition has used it.
    EXPECT_FLOAT_EQ(animator->GetFloat("SPEED"), 1);

    animator->SetBool("happy", true);
    animator->Advance(0.1f);
    EXPECT_TRUE(InState("Cheer"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1) << "an empty state lasts a second";
    animator->SetBool("happy", false);
    animator->Advance(0.1f);
    EXPECT_TRUE(InState("Idle"));
}

TEST_F(AnimatorTest, UnknownNamesAreIgnored) {
    animator->SetTrigger("NOPE");
    // Had this set the trigger, the Advance below would have moved on to Throw.
    animator->SetFloat("THROW", 3);  // a trigger, not a float
    animator->Play("Nowhere");
    // The state exists but layer 4 does not, so the call changes nothing.
    animator->Play("Throw", 4);
    animator->Advance(0.1f);
    EXPECT_TRUE(InState("Idle"));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Nowhere")));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Fail")));
    // Asking about a layer that does not exist gives an empty info with hash 0.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(3).shortNameHash, 0);
}

TEST_F(AnimatorTest, PlayEntersAtANormalizedTimeAndWritesThatPose) {
    animator->Play("Idle", 0, 0.5f);
    EXPECT_TRUE(InState("Idle"));
    EXPECT_FLOAT_EQ(Normalized(), 0.5f);
    EXPECT_EQ(graphic->sprite, "idle_02");
    EXPECT_FLOAT_EQ(body->transform().localPosition.y, 1);
    // With layer -1 the state is still found. 0.6 of 0.5 s is 0.3 s, past the sprite key at 0.25.
    animator->Play("Throw", -1, 0.6f);
    EXPECT_TRUE(InState("Throw"));
    EXPECT_EQ(graphic->sprite, "throw_02");
    // The first scale key is the single number 1, which counts for both axes, and the second is
    // [2, 3]; y therefore runs from 1 to 3 and stands at 2.2 here.
    EXPECT_FLOAT_EQ(body->transform().localScale.y, 1 + 2 * 0.6f);
}

TEST_F(AnimatorTest, RebindReturnsToTheStartAndRestoresBoundValues) {
    animator->SetFloat("SPEED", 0.5f);
    animator->SetTrigger("FAIL");
    animator->Advance(0.01f);
    // A second step is needed because the first only enters Fail at time 0, where the colour is
    // still white. At 0.8 of the clip both colour and rotation have moved, which gives Rebind
    // something to undo.
    animator->Advance(0.4f);
    animator->SetTrigger("THROW");
    ASSERT_TRUE(InState("Fail"));
    ASSERT_NE(graphic->color, Color::white());

    animator->Rebind();
    EXPECT_TRUE(InState("Idle"));
    EXPECT_FLOAT_EQ(Normalized(), 0);
    EXPECT_EQ(graphic->color, Color::white());
    EXPECT_FLOAT_EQ(body->transform().localEulerAngles.z, 0);
    EXPECT_EQ(graphic->sprite, "idle_01");
    // Back to the default written in the controller, not to the 0.5 set above.
    EXPECT_FLOAT_EQ(animator->GetFloat("SPEED"), 1);
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("THROW")));
}

TEST_F(AnimatorTest, RunsInLateUpdateWithScaledOrUnscaledTime) {
    animator->SetTrigger("THROW");
    // The animator is stepped by the frame itself here, with no call to Advance.
    h.Frame();
    EXPECT_TRUE(InState("Throw"));
    Time::SetTimeScale(0);
    h.Frames(3);
    // A stopped clock adds no time, so the throw stays at its first pose.
    EXPECT_FLOAT_EQ(Normalized(), 0);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    animator->speed = 2;
    h.Frames(3);
    // Three frames at double speed, divided by the clip's 0.5 s. The time scale is still 0, so
    // this only moves on unscaled time.
    EXPECT_NEAR(Normalized(), 3 * TestHarness::FRAME_STEP * 2 / 0.5f, 1e-4f);
    // The scale is set through a static call and not on this harness, so the test puts it back.
    Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsState) {
    animator->SetEnabled(false);
    // Setting a trigger works while disabled. It waits, and the first enabled frame takes the
    // transition.
    animator->SetTrigger("THROW");
    h.Frames(5);
    EXPECT_TRUE(InState("Idle"));
    EXPECT_FLOAT_EQ(Normalized(), 0);
    animator->SetEnabled(true);
    h.Frame();
    EXPECT_TRUE(InState("Throw"));
}

TEST_F(AnimatorTest, SpritesAreWrittenOnlyWhenTheKeyChanges) {
    const int before = graphic->spriteWrites;
    for (int i = 0; i < 20; ++i) animator->Advance(0.02f);  // 0.4 s, all within "idle_01"
    EXPECT_EQ(graphic->spriteWrites, before);
    // 0.4 + 0.2 = 0.6 s passes the key at 0.5, which costs exactly one write.
    animator->Advance(0.2f);
    EXPECT_EQ(graphic->spriteWrites, before + 1);
}

TEST_F(AnimatorTest, MissingTargetsAreSkipped) {
    GameObject* bare = CreateGameObject("Bare");
    Animator* a = bare->AddComponent<Animator>();
    a->SetController(Controller(CHARACTER));
    a->SetTrigger("THROW");
    // The states run without any target: the first step enters Throw, the second reaches 0.6 and
    // the third 1.2, beyond the exit time.
    for (int i = 0; i < 3; ++i) a->Advance(0.3f);  // into the throw, through it, back
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// Events --------------------------------------------------------------------------------------

class Receiver : public Component {
public:
    // What was heard, in order. The float parameter is logged as tenths, so 2.5 appears as 25.
    std::vector<std::string> log;
    void Awake() override {
        // The table belongs to the game object, and each handler is registered with its owning
        // component so that it can be dropped once that component is destroyed. The tests advance
        // the animator right after AddComponent, with no frame between, and so rely on this having
        // run by then.
        AnimationEvents& table = AnimationEvents::On(gameObject());
        table.Register(*this, "Beat", [this](const AnimationEvent& e) {
            log.push_back("Beat " + e.stringParameter + " " +
                          std::to_string(static_cast<int>(e.floatParameter * 10)));
        });
        // A handler that has no use for the event's data may take no argument.
        table.Register(*this, "Release", [this] { log.push_back("Release"); });
    }
};

TEST_F(AnimatorTest, EventsFireOncePerPassInLoopsAndOnceInOneShots) {
    Receiver* r = root->AddComponent<Receiver>();
    // Beats fall at 0.25, 1.25 and 2.25 s.
    for (int i = 0; i < 30; ++i) animator->Advance(0.1f);  // three passes of the 1 s idle loop
    EXPECT_EQ(r->log, (std::vector<std::string>(3, "Beat soft 25")));

    r->log.clear();
    // From 3.0 to 5.6 s the step crosses 3.25, 4.25 and 5.25.
    animator->Advance(2.6f);  // one big step across passes 3, 4 and 5: each fires once
    EXPECT_EQ(r->log.size(), 3u);

    r->log.clear();
    animator->Play("Throw");
    // 0.6 s in all: the release at 0.25, the return to Idle at the end of the clip, then too
    // little time left to reach the next beat.
    for (int i = 0; i < 30; ++i) animator->Advance(0.02f);  // past the end: back to idle on exit time
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "Release"), 1);
}

TEST_F(AnimatorTest, EventsStartFromThePlayedTimeAndSkipDestroyedReceivers) {
    Receiver* r = root->AddComponent<Receiver>();
    animator->Play("Idle", 0, 0.3f);  // after the beat at 0.25
    animator->Advance(0.5f);
    EXPECT_TRUE(r->log.empty());
    animator->Advance(0.5f);  // 0.8 -> 1.3 crosses 1.25
    EXPECT_EQ(r->log.size(), 1u);

    Destroy(*r);
    // Gives the destruction a frame to go through before more events fire.
    h.Frame();
    int others = 0;
    // A second handler for the same name shows that the event is still delivered once the receiver
    // is gone. The next second crosses 2.25 and no other beat.
    AnimationEvents::On(*root).Register(*animator, "Beat", [&] { ++others; });
    animator->Advance(1.0f);
    EXPECT_EQ(others, 1);
}

TEST_F(AnimatorTest, AReceiverMayChangeTheStateFromInsideAnEvent) {
    // The handler calls Play while Advance is still delivering events. The 0.05 s left after the
    // beat must not leak into Throw, which has to stand at 0 afterwards.
    AnimationEvents::On(*root).Register(*animator, "Beat", [&] { animator->Play("Throw", 0, 0.0f); });
    animator->Advance(0.3f);
    EXPECT_TRUE(InState("Throw"));
    EXPECT_FLOAT_EQ(Normalized(), 0);
}

// Layers ----------------------------------------------------------------------------------------

TEST(AnimatorLayers, EachLayerRunsItsOwnStateAndPlayFindsTheFirstLayerWithTheState) {
    TestHarness h;
    GameObject* go = CreateGameObject("Blink");
    GameObject* eyes = CreateGameObject("Eyes", &go->transform());
    Animator* a = go->AddComponent<Animator>();
    a->SetController(Controller(R"({
      "parameters": [{"name": "GO", "type": "trigger"}],
      "clips": [
        {"name": "bob", "length": 1, "loop": true, "tracks": [{"property": "position.y", "keys": [[0, 0], [1, 1]]}]},
        {"name": "blink", "length": 0.2, "tracks": [{"path": "Eyes", "property": "scale.y", "keys": [[0, 1], [0.2, 0]]}]}
      ],
      "layers": [
        {"name": "Body", "states": [{"name": "Bob", "clip": "bob"}]},
        {"name": "Face", "states": [{"name": "Open"}, {"name": "Blink", "clip": "blink"}],
         "transitions": [{"from": "Open", "to": "Blink", "conditions": [{"trigger": "GO"}]}]}
      ]})"));
    EXPECT_EQ(a->layerCount(), 2);
    a->SetTrigger("GO");
    // The first step moves Bob on by 0.1 s but only enters Blink, so after the second step Bob is
    // at 0.2 s while Blink is at 0.1 of its 0.2 s.
    a->Advance(0.1f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Blink"));
    a->Advance(0.1f);
    EXPECT_FLOAT_EQ(go->transform().localPosition.y, 0.2f);
    EXPECT_FLOAT_EQ(eyes->transform().localScale.y, 0.5f);
    // No layer is given, and only the second one has an "Open" state, so Play has to look beyond
    // the first.
    a->Play("Open");
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Open"));
    EXPECT_FLOAT_EQ(eyes->transform().localScale.y, 1) << "the blink's property back to its bound value";
}

TEST(AnimatorBinding, AnimatorCreatedBeforeItsChildrenBindsWhenItsSceneWakes) {
    TestHarness h;
    // The number only ties this registration to the load below.
    h.engine().catalogue().Register(7, "scene", [](Scene& s) {
        GameObject* go = s.CreateGameObject("Root");
        Animator* a = go->AddComponent<Animator>();
        a->SetController(Controller(R"({
          "clips": [{"name": "c", "length": 1, "tracks": [{"path": "Child", "property": "position.x", "keys": [[0, 3]]}]}],
          "layers": [{"states": [{"name": "S", "clip": "c"}]}]})"));
        // Created after the controller was set, so a lookup of "Child" made at that moment would
        // find nothing.
        s.CreateGameObject("Child", &go->transform());
    });
    Scene& s = h.engine().LoadSceneImmediately(7);
    // No frame has run since loading: the binding and the first write both belong to the scene
    // waking up. A track with a single key holds that value, 3.
    EXPECT_FLOAT_EQ(s.Find("Root")->transform().children()[0]->localPosition.x, 3);
}

}  // namespace
