/*
 * Loads, unloads and replaces registered scenes by build index and follows the operations through
 * harness frames. The scenes come from builder callbacks in the engine's catalogue, each making
 * one root object with a Probe, whose static counters tell which lifecycle stage was reached.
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
    // Static because the scene builders create probes out of the tests' direct reach; SetUp must
    // zero them, or counts would carry over from one test to the next.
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
            // The index is captured by value: the builder runs in a later load, when this loop
            // variable is gone.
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
    h.Frame();
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_EQ(Probe::awakes, 0) << "built but not activated";
    EXPECT_FALSE(SceneManager::IsLoaded(1));
    h.Frame();
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
    EXPECT_EQ(Probe::awakes, 1);
    // Activation runs Awake within the second frame; Start waits for the third.
    EXPECT_EQ(Probe::starts, 0);
    h.Frame();
    EXPECT_EQ(Probe::starts, 1);
    EXPECT_TRUE(SceneManager::IsLoaded(1));
}

TEST_F(SceneManagerTest, HeldActivationWaitsAtNinetyPercent) {
    auto op = SceneManager::LoadSceneAsync(1);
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
    Ref<Probe> oldProbe(first->GetComponent<Probe>());
    // Both requests are pending together. The old probe is destroyed in the next frame, and awakes
    // reaching 2 shows that the load built a new one instead of taking index 1 as already loaded.
    SceneManager::UnloadSceneAsync(1);
    SceneManager::LoadSceneAsync(1);
    h.Frame();
    EXPECT_FALSE(oldProbe);
    EXPECT_EQ(Probe::destroys, 1);
    h.Frames(2);
    ASSERT_TRUE(SceneManager::IsLoaded(1));
    EXPECT_EQ(Probe::awakes, 2);
}

TEST_F(SceneManagerTest, ReplaceAllKeepsPersistentObjects) {
    SceneManager::LoadSceneAsync(1);
    h.Frames(2);
    GameObject* keep = SceneManager::GetSceneByBuildIndex(1)->CreateGameObject("keep");
    Ref<Probe> kept(keep->AddComponent<Probe>());
    // Has to come before LoadScene(2), which takes scene 1 away.
    SceneManager::DontDestroyOnLoad(*keep);
    SceneManager::LoadScene(2);
    h.Frame();
    EXPECT_FALSE(SceneManager::IsLoaded(1));
    EXPECT_TRUE(SceneManager::IsLoaded(2));
    EXPECT_TRUE(kept);
    EXPECT_TRUE(kept->gameObject().activeInHierarchy());
}

}  // namespace
