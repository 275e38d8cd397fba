/*
 * Checks how scenes load, activate, swap and unload, by stepping a test harness frame by frame
 * between requests and expectations. Each scene holds one root object with a Probe, so the Probe
 * counters tell how many scenes came to life and how many were destroyed. Those counters are
 * static and outlive scenes and tests, so they have to be zeroed before the first load of a test.
 * Requests only take effect as frames run, which makes the number of frames between two checks
 * part of what is tested.
 */
#include "engine/core/scene_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"

using namespace engine;

namespace {

struct Probe : Component {
    static inline int awakes = 0, starts = 0, destroys = 0;
    void Awake() override { ++awakes; }
    void Start() override { ++starts; }
    void OnDestroy() override { ++destroys; }
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Probe::awakes = Probe::starts = Probe::destroys = 0;
        for (int i : {1, 2}) {
            // The builder runs later, when the scene is loaded, so it must capture i by value; the
            // loop variable is gone by then.
            h.engine().catalogue().Register(i, "scene" + std::to_string(i), [i](Scene& s) {
                s.CreateGameObject("root" + std::to_string(i))->AddComponent<Probe>();
            });
        }
    }
    TestHarness h;
};

TEST_F(SceneManagerTest, AsyncLoadTakesFramesReportsProgressAndRaisesCompletion) {
    auto op = SceneManager::LoadSceneAsync(1);
    bool completed = false;
    Connection c = op->completed.Add([&](AsyncOperation&) { completed = true; });
    EXPECT_FALSE(op->isDone);
    // The first frame builds the scene and stops at 0.9; the second activates it, running Awake
    // and Start together.
    h.Frame();
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_EQ(Probe::awakes, 0) << "built but not activated";
    EXPECT_FALSE(SceneManager::IsLoaded(1));
    h.Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Probe::awakes, 1);
    EXPECT_EQ(Probe::starts, 1) << "started before its first picture is drawn";
    h.Frame();
    EXPECT_EQ(Probe::starts, 1);
    EXPECT_TRUE(SceneManager::IsLoaded(1));
}

TEST_F(SceneManagerTest, HeldActivationWaitsAtNinetyPercent) {
    auto op = SceneManager::LoadSceneAsync(1);
    // Cleared before any frame runs, since a free load would be done after two.
    op->allowSceneActivation = false;
    h.Frames(5);
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    op->allowSceneActivation = true;
    h.Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
}

TEST_F(SceneManagerTest, UnloadAndReloadSameIndexInOneFrameGivesAFreshScene) {
    SceneManager::LoadSceneAsync(1);
    h.Frames(3);
    GameObject* first = SceneManager::GetSceneByBuildIndex(1)->Find("root1");
    // Taken while the probe is alive, because the raw pointer can't be tested once the unload has
    // destroyed it.
    Ref<Probe> oldProbe(first->GetComponent<Probe>());
    SceneManager::UnloadSceneAsync(1);
    SceneManager::LoadSceneAsync(1);
    h.Frame();
    EXPECT_FALSE(oldProbe);
    EXPECT_EQ(Probe::destroys, 1);
    // With the frame above this makes three since the request, and the second Awake comes from the
    // fresh scene.
    h.Frames(2);
    ASSERT_TRUE(SceneManager::IsLoaded(1));
    EXPECT_EQ(Probe::awakes, 2);
}

// A swap keeps the old scene, running, until the frame that activates the new one destroys it:
// every frame has exactly one of them (a restarted level never leaves a frame without a level).
TEST_F(SceneManagerTest, SwapDestroysTheOldSceneAsTheNewOneActivates) {
    struct Case {
        const char* what;
        int from, to, swaps;
    };
    for (const Case& c :
         {Case{"restart", 1, 1, 1}, Case{"next", 1, 2, 1}, Case{"restart hammered", 1, 1, 3}}) {
        SCOPED_TRACE(c.what);
        TestHarness local;
        for (int i : {1, 2})
            local.engine().catalogue().Register(i, "scene" + std::to_string(i), [i](Scene& s) {
                s.CreateGameObject("root" + std::to_string(i))->AddComponent<Probe>();
            });
        // Also discards what the previous case and the teardown of its harness counted.
        Probe::awakes = Probe::starts = Probe::destroys = 0;
        SceneManager::LoadSceneAsync(c.from);
        local.Frames(3);
        const auto scenes = [&] {
            int n = 0;
            for (const auto& s : local.engine().loadedScenes())
                if (s->activated() && (s->buildIndex() == c.from || s->buildIndex() == c.to)) ++n;
            return n;
        };
        for (int i = 0; i < c.swaps; ++i) {
            SceneManager::SwapSceneAsync(c.from, c.to);
            local.Frame();
            EXPECT_EQ(scenes(), 1) << "swap " << i;
        }
        // Gives swaps still under way time to finish before the totals are read.
        for (int i = 0; i < 4; ++i) {
            local.Frame();
            EXPECT_EQ(scenes(), 1) << "after, frame " << i;
        }
        // Each swap destroys one scene and wakes one, on top of the initial load: three hammered
        // restarts give 3 destroys and 4 awakes.
        EXPECT_EQ(Probe::destroys, c.swaps);
        EXPECT_EQ(Probe::awakes, c.swaps + 1);
        EXPECT_TRUE(SceneManager::IsLoaded(c.to));
    }
}

TEST_F(SceneManagerTest, ReplaceAllKeepsPersistentObjects) {
    SceneManager::LoadSceneAsync(1);
    h.Frames(2);
    GameObject* keep = SceneManager::GetSceneByBuildIndex(1)->CreateGameObject("keep");
    Ref<Probe> kept(keep->AddComponent<Probe>());
    SceneManager::DontDestroyOnLoad(*keep);
    SceneManager::LoadScene(2);
    // One frame is enough here, where LoadSceneAsync needs two.
    h.Frame();
    EXPECT_FALSE(SceneManager::IsLoaded(1));
    EXPECT_TRUE(SceneManager::IsLoaded(2));
    EXPECT_TRUE(kept);
    EXPECT_TRUE(kept->gameObject().activeInHierarchy());
}

}  // namespace
