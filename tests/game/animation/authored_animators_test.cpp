// The game's own animators in content/animators: they load, and the triggers the actors fire take
// them where the actors expect, with the events the actors receive.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animation_events.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/content_path.hpp"
#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"

using namespace engine;

namespace {

TEST(AuthoredAnimators, EveryFileLoadsAndCallsOnlyKnownOperations) {
    // An event naming a function outside this set fails the test, with its file and function name
    // in the message.
    const std::set<std::string> receivers = {"HeartBeat", "Tint"};
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ContentPath("animators"))) {
        // Other file types in the folder are skipped and do not count towards the minimum checked
        // after the loop.
        if (entry.path().extension() != ".json") continue;
        ++files;
        auto c = AnimatorController::FromFile(entry.path().string());
        for (const AnimationClip& clip : c->clips) {
            // A clip without tracks would play for its time and change nothing on the object, so
            // it counts as a content mistake.
            EXPECT_FALSE(clip.tracks.empty()) << entry.path() << " clip " << clip.name << " shows nothing";
            for (const AnimationEvent& e : clip.events)
                EXPECT_TRUE(receivers.count(e.functionName)) << entry.path() << ": " << e.functionName;
        }
    }
    // With no .json files in the folder the loop body would never reach a check and the test would
    // pass, so a least number of files is required.
    EXPECT_GE(files, 8);
}

// Walks every sprite name in every track of every clip and looks for a drawing of that name under
// sprites. The check does not stop at the first miss, so one run lists all the missing drawings.
TEST(AuthoredAnimators, EverySpriteTheyShowIsDrawn) {
    for (const auto& entry : std::filesystem::directory_iterator(ContentPath("animators"))) {
        if (entry.path().extension() != ".json") continue;
        auto c = AnimatorController::FromFile(entry.path().string());
        for (const AnimationClip& clip : c->clips)
            for (const AnimationTrack& t : clip.tracks)
                for (const std::string& sprite : t.sprites)
                    EXPECT_TRUE(std::filesystem::exists(ContentPath("sprites/" + sprite + ".svg")))
                        << entry.path().filename() << " shows " << sprite;
    }
}

// One leg of a journey: the trigger is set, the time passes, and only then is the state compared.
struct Step {
    const char* trigger;  // nullptr: just let time pass
    // Played in slices of 0.02, so 0.02f means exactly one Advance: the trigger must have changed
    // the state by the end of that single slice.
    float seconds;
    const char* expectedState;
};

// Steps within a journey build on each other, since they act on one animator. Each journey gets an
// animator of its own, so two journeys may use the same file from its start state.
struct Journey {
    const char* file;
    std::vector<Step> steps;
    const char* event = nullptr;  // fires exactly once along the way when set
};

TEST(AuthoredAnimators, TriggersLeadWhereTheActorsExpect) {
    // Longer waits check that a state holds or hands over by itself. In heart_good, NORMAL after
    // DEATH gets a whole second and must still leave the heart in Death, while character_src goes
    // from Throw back to Idle with no trigger at all.
    const Journey journeys[] = {
        {"heart_good",
         {{"GOING_UP", 0.02f, "GoingUp"},
          {"NORMAL", 0.02f, "Normal"},
          {"GOING_UP", 0.02f, "GoingUp"},
          {"DEATH", 0.02f, "Death"},
          {"NORMAL", 1.0f, "Death"}}},
        {"heart_good", {{"BREAK_HEART", 0.02f, "Break"}, {"GOING_UP", 1.0f, "Break"}}},
        {"heart_bad", {{"GOING_UP", 0.02f, "GoingUp"}, {"DEATH", 0.02f, "Death"}, {"NORMAL", 0.5f, "Death"}}},
        {"character_src", {{"THROW_HEART", 0.02f, "Throw"}, {nullptr, 1.0f, "Idle"}}},
        {"character_bad", {{"THROW_HEART", 0.02f, "Throw"}, {nullptr, 1.0f, "Idle"}}},
        {"character_dst",
         {{"LEVEL_PASSED", 0.02f, "LevelPassed"}, {nullptr, 1.0f, "Happy"}, {nullptr, 3.0f, "Happy"}},
         "Tint"},
        {"character_dst",
         {{"LEVEL_FAILED_BAD_HEART", 0.02f, "LevelFailedBadHeart"}, {nullptr, 1.0f, "Sad"}},
         "Tint"},
        {"character_wrong", {{"LEVEL_FAILED", 0.02f, "LevelFailed"}, {nullptr, 1.0f, "Sad"}}},
        {"paper_plane_thrower",
         {{"THROW", 0.02f, "Throw"}, {"THROW", 0.02f, "Throw"}, {nullptr, 0.6f, "Idle"}}},
        {"star", {{nullptr, 5.0f, "Float"}}},
        {"star_ui", {{"TURN_ON", 0.02f, "StarUI_On"}, {nullptr, 1.0f, "StarUI_On"}}},
        {"star_ui", {{"SKIP", 0.02f, "StarUI_On"}}},
        {"win_section", {{"SHOW_SECTION", 0.02f, "ANIM_ShowSection"}, {"SKIP", 0.02f, "ANIM_ShowSection"}}},
    };
    for (const Journey& j : journeys) {
        // A new harness for every journey keeps objects and time of one row from reaching the
        // next.
        TestHarness h;
        GameObject* go = CreateGameObject(j.file);
        Animator* a = go->AddComponent<Animator>();
        a->SetController(AnimatorController::Load(j.file));
        int fired = 0;
        // Registered before the first trigger, so an event at the very start of a clip is counted
        // too.
        if (j.event) AnimationEvents::On(*go).Register(*a, j.event, [&] { ++fired; });
        for (const Step& s : j.steps) {
            if (s.trigger) a->SetTrigger(s.trigger);
            // Time moves only through these calls, because the harness runs no frames here.
            for (float t = 0; t < s.seconds; t += 0.02f) a->Advance(0.02f);
            EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName(s.expectedState))
                << j.file << " after " << (s.trigger ? s.trigger : "waiting") << ": expected "
                << s.expectedState;
        }
        // Counted over the whole journey, including the waits in the final state. For LEVEL_PASSED
        // that is four more seconds, in which a second Tint would make the count 2.
        if (j.event) {
            EXPECT_EQ(fired, 1) << j.file << " " << j.event;
        }
    }
}

// The win screen waits for "state entered and normalized time above 1"; SKIP must get there at once
// and a rebind must hide the element again.
TEST(AuthoredAnimators, UiAnimatorsPlayThroughSkipToTheEndAndRebindToTheStart) {
    struct Case {
        const char* file;
        const char* trigger;
        const char* state;
        // The x scale before the trigger and after a rebind. It is 1 for star_ui, so there the
        // scale cannot tell hidden from shown and the state checks carry the test.
        float hiddenScale;
    };
    for (const Case& c : {Case{"star_ui", "TURN_ON", "StarUI_On", 1},
                          Case{"win_section", "SHOW_SECTION", "ANIM_ShowSection", 0}}) {
        TestHarness h;
        GameObject* go = CreateGameObject(c.file);
        Animator* a = go->AddComponent<Animator>();
        a->SetController(AnimatorController::Load(c.file));
        // Read straight after SetController with no frame run, so the start pose has to be applied
        // at once.
        EXPECT_FLOAT_EQ(go->transform().localScale.x, c.hiddenScale) << c.file;
        a->SetTrigger(c.trigger);
        // Gives up after 60 frames, so a clip that never passes its end fails instead of hanging
        // the test.
        const bool played = h.RunUntil(
            [&] {
                AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
                return info.IsName(c.state) && info.normalizedTime > 1.0f;
            },
            60);
        EXPECT_TRUE(played) << c.file << " plays through within a second";
        EXPECT_FLOAT_EQ(go->transform().localScale.x, 1) << c.file;

        a->Rebind();
        // Again read without a frame in between: Rebind itself must put the start pose back.
        EXPECT_FLOAT_EQ(go->transform().localScale.x, c.hiddenScale) << c.file;
        EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(0).IsName(c.state)) << c.file;
        a->SetTrigger("SKIP");
        // Two frames are far less than the clip is given in the first half, so only a jump to the
        // end can bring the normalized time above 1 here.
        h.Frames(2);
        AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName(c.state) && info.normalizedTime > 1.0f) << c.file;
        EXPECT_FLOAT_EQ(go->transform().localScale.x, 1) << c.file;
    }
}

TEST(AuthoredAnimators, CoinSpinsFromARandomStartAtTheSpeedParameter) {
    TestHarness h;
    GameObject* go = CreateGameObject("coin");
    Animator* a = go->AddComponent<Animator>();
    a->SetController(AnimatorController::Load("coin"));
    a->SetFloat("SPEED", 2);
    // Half a loop is left from 0.5. At speed 2 the 0.15 s below count as 0.3 s of clip time, which
    // ends the loop exactly if the clip lasts 0.6 s; a changed clip length or an ignored SPEED
    // would fail.
    a->Play("Coin_01", 0, 0.5f);
    a->Advance(0.15f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-5f);
}

TEST(AuthoredAnimators, TheGoodHeartBeatsOncePerLoop) {
    TestHarness h;
    GameObject* go = CreateGameObject("heart");
    Animator* a = go->AddComponent<Animator>();
    a->SetController(AnimatorController::Load("heart_good"));
    int beats = 0;
    AnimationEvents::On(*go).Register(*a, "HeartBeat", [&] { ++beats; });
    // Taken from the animator, so the test still holds when the length of the beat is changed in
    // the content.
    const float loop = a->GetCurrentAnimatorStateInfo(0).length;
    h.Seconds(loop * 3);
    EXPECT_EQ(beats, 3);
}

}  // namespace
