/*
 * Steps three frame players by hand, one for sprites, one with an intro before its loop and one
 * for UI images, and compares the frame index or the name of the shown sprite after each step.
 * Test sprites are named by prefix and index, so a name tells exactly which frame is on screen.
 * Time is passed straight to UpdateAnimation; a harness frame is run only where Start has to call
 * Init. The tests also pin down what Init, GoToFrame and Restart each leave alone, since the three
 * players differ there.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/object_api.hpp"
#include "engine/core/random.hpp"
#include "engine/core/test_harness.hpp"
#include "sprite_frames.hpp"
#include "src/animation/simple_sprite_animation.hpp"
#include "src/animation/simple_sprite_animation_loop.hpp"
#include "src/animation/simple_ui_animation.hpp"

using namespace engine;
using animtest::Frames;

namespace {

// A player with three frames of 0.1 s and a renderer assigned by hand. SetUp runs no frame, so
// Start has not been called yet and each test decides when Init happens.
class SimpleSpriteAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = CreateGameObject("star");
        renderer = go->AddComponent<SpriteRenderer>();
        anim = go->AddComponent<game::SimpleSpriteAnimation>();
        anim->spriteRenderer = renderer;
        anim->frameTime = 0.1f;
        anim->frames = Frames("f", 3);
    }
    std::string Shown() const { return renderer->sprite.name(); }

    TestHarness h;
    SpriteRenderer* renderer = nullptr;
    game::SimpleSpriteAnimation* anim = nullptr;
};

TEST_F(SimpleSpriteAnimationTest, AdvancesWhenTheFrameTimeIsReachedAndDropsTheOvershoot) {
    anim->Init();
    std::vector<int> indices;
    for (int i = 0; i < 9; ++i) {
        anim->UpdateAnimation(0.04f);
        indices.push_back(anim->currentFrameIndex);
    }
    // Three steps of 0.04 s make 0.12 s and pass the frame time, so every third step changes the
    // frame. If the extra 0.02 s were kept, the second change would already come on the fifth
    // step, at 0.2 s.
    EXPECT_EQ(indices, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 0}));
    EXPECT_EQ(Shown(), "f0");
    EXPECT_NEAR(anim->currentTimer, 0, 1e-6f) << "0.12 - 0.1 is not carried over";
}

TEST_F(SimpleSpriteAnimationTest, GoToFrameAndRestartShowFrameZero) {
    anim->Init();
    anim->UpdateAnimation(0.1f);
    anim->UpdateAnimation(0.05f);
    ASSERT_EQ(Shown(), "f1");
    anim->GoToFrame(2);
    EXPECT_EQ(anim->currentFrameIndex, 0);
    EXPECT_EQ(Shown(), "f0");
    EXPECT_FLOAT_EQ(anim->currentTimer, 0.05f) << "GoToFrame leaves the timer";
    // The 0.05 s left in the timer and this 0.1 s pass the frame time, so the player is on f1
    // again and Restart has something to undo.
    anim->UpdateAnimation(0.1f);
    anim->Restart();
    EXPECT_EQ(Shown(), "f0");
    EXPECT_FLOAT_EQ(anim->currentTimer, 0);
}

TEST_F(SimpleSpriteAnimationTest, InitRunsBeforeTheFirstFrameAndShowsNothingRandomStartStaysInRange) {
    anim->randomStart = true;
    // A sprite from outside the player's frames, to show that none of the Init calls below touches
    // the renderer.
    renderer->sprite = Frames("other", 1)[0];
    std::set<int> starts;
    // Fixed seeds keep the result the same on every run. Comparing the whole set checks two things
    // at once: no start lies outside 0 to 2, and each of the three frames does get picked.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Random::InitState(seed);
        anim->Init();
        starts.insert(anim->currentFrameIndex);
    }
    EXPECT_EQ(starts, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Shown(), "other0");

    // Far out of range for three frames, so only an Init during the next harness frame can explain
    // the 0 below.
    anim->currentFrameIndex = 7;
    anim->randomStart = false;
    h.Frame();  // Start -> Init
    EXPECT_EQ(anim->currentFrameIndex, 0);
}

TEST_F(SimpleSpriteAnimationTest, WithoutARendererOnlyTheIndicesAdvance) {
    anim->spriteRenderer = nullptr;
    anim->Init();
    anim->UpdateAnimation(0.1f);
    anim->Restart();
    anim->UpdateAnimation(0.1f);
    // Restart took the index back to 0 in between; without that the second advance would have
    // reached 2.
    EXPECT_EQ(anim->currentFrameIndex, 1);
    // The renderer on the same object stays empty: the player uses only the one it was given and
    // does not look for another.
    EXPECT_FALSE(renderer->sprite);
}

TEST(SimpleSpriteAnimationLoop, PlaysTheIntroOnceThenCyclesTheLoop) {
    TestHarness h;
    GameObject* go = CreateGameObject("thing");
    auto* renderer = go->AddComponent<SpriteRenderer>();
    auto* anim = go->AddComponent<game::SimpleSpriteAnimationLoop>();
    anim->spriteRenderer = renderer;
    anim->frameTime = 0.1f;
    anim->initialFrames = Frames("intro", 2);
    anim->framesLoop = Frames("loop", 3);
    h.Frame();  // Start -> Init shows the intro's first frame
    std::vector<std::string> shown = {renderer->sprite.name()};
    for (int i = 0; i < 6; ++i) {
        anim->UpdateAnimation(0.1f);
        shown.push_back(renderer->sprite.name());
    }
    // The index starts again at 0 when the intro is over, so loop0 is not skipped, and after loop2
    // the cycle returns to loop0 and never to the intro.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"intro0", "intro1", "loop0", "loop1", "loop2", "loop0", "loop1"}));
    EXPECT_TRUE(anim->looping);

    anim->GoToFrame(4);
    EXPECT_EQ(renderer->sprite.name(), "loop0");
    anim->Restart();  // does nothing
    EXPECT_TRUE(anim->looping);

    // Init restarts the intro but keeps the index: from index 1 the next step leaves the intro.
    anim->currentFrameIndex = 1;
    anim->Init();
    EXPECT_EQ(renderer->sprite.name(), "intro0");
    anim->UpdateAnimation(0.1f);
    EXPECT_EQ(renderer->sprite.name(), "loop0");
}

TEST(SimpleUIAnimation, CyclesTheImageLikeTheSpriteAnimation) {
    TestHarness h;
    GameObject* go = CreateGameObject("spinner");
    auto* image = go->AddComponent<Image>();
    auto* anim = go->AddComponent<game::SimpleUIAnimation>();
    anim->image = image;
    anim->frameTime = 0.1f;
    anim->frames = Frames("ui", 2);
    h.Frame();  // Start -> Init: nothing shown yet
    EXPECT_FALSE(image->sprite);
    std::vector<std::string> shown;
    for (int i = 0; i < 6; ++i) {
        anim->UpdateAnimation(0.05f);
        shown.push_back(image->sprite ? image->sprite.name() : "-");
    }
    // Two steps of 0.05 s make one frame. Init shows nothing and the first advance goes from index
    // 0 to 1, so ui1 is the first picture seen and ui0 appears only after the wrap.
    EXPECT_EQ(shown, (std::vector<std::string>{"-", "ui1", "ui1", "ui0", "ui0", "ui1"}));
    anim->Restart();
    EXPECT_EQ(image->sprite.name(), "ui0");
    EXPECT_FLOAT_EQ(anim->currentTimer, 0);
}

}  // namespace
