/*
 * Follows a cached component lookup while scenes come and go. Two registered scenes each create a
 * manager on loading and note it in the fixture, so a test can tell which instance the lookup
 * returned. Loading and unloading finish over later frames, so the helpers run those frames before
 * returning.
 */
#include "src/common/singleton.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/test_harness.hpp"

namespace {

struct Manager : engine::Component {};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int index : {1, 2})
            h.engine().catalogue().Register(
                index, "scene" + std::to_string(index), [this, index](engine::Scene& s) {
                    // Overwritten on each load, and left dangling once the scene is unloaded, so
                    // compare against it only while its scene is loaded.
                    made[index] = s.CreateGameObject("Manager")->AddComponent<Manager>();
                });
    }
    void Load(int index) {
        engine::SceneManager::LoadSceneAsync(index);
        h.Frames(2);
    }
    void Unload(int index) {
        engine::SceneManager::UnloadSceneAsync(index);
        h.Frame();
    }
    engine::TestHarness h;
    // Three slots let the scene numbers 1 and 2 serve as indexes directly; slot 0 stays null.
    Manager* made[3] = {};
};

TEST_F(SingletonTest, FindsTheLoadedInstanceLosesItWithItsSceneAndFindsTheNextOne) {
    EXPECT_EQ(game::Singleton<Manager>::instance(), nullptr) << "never creates one";
    Load(1);
    EXPECT_EQ(game::Singleton<Manager>::instance(), made[1]);

    Load(2);  // a duplicate is left alone; the cached one is kept
    EXPECT_EQ(game::Singleton<Manager>::instance(), made[1]);

    Unload(1);
    EXPECT_EQ(game::Singleton<Manager>::instance(), made[2]) << "the destroyed one is never handed out";

    // Deactivated before the unload, so the instance the lookup had cached is both inactive and
    // then destroyed when it is next asked for.
    made[2]->gameObject().SetActive(false);
    Unload(2);
    EXPECT_EQ(game::Singleton<Manager>::instance(), nullptr);
    Load(1);
    EXPECT_EQ(game::Singleton<Manager>::instance(), made[1]);
}

TEST_F(SingletonTest, InactiveObjectsAreNotFound) {
    Load(1);
    made[1]->gameObject().SetActive(false);
    Load(2);
    made[2]->gameObject().SetActive(false);
    Unload(1);  // drops the cached instance, if any
    EXPECT_EQ(game::Singleton<Manager>::instance(), nullptr);
    // The lookup has just returned null, and activating the object is enough for the next call to
    // find it, so a failed search must not be remembered.
    made[2]->gameObject().SetActive(true);
    EXPECT_EQ(game::Singleton<Manager>::instance(), made[2]);
}

}  // namespace
