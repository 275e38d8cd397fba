/*
 * Steps a player of named animation states by hand and checks the picture, the current state and
 * the entries it reports. State A has three frames and leads to B, B has two and cycles, and C has
 * one longer frame and leads to A. Sprite names hold state and frame, which matters because state
 * and picture can differ: GoToState changes the state at once, but the picture follows only on the
 * next advance.
 */
#include "src/animation/states_sprite_animation.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "sprite_frames.hpp"

using namespace engine;
using animtest::Frames;

namespace {

// Uses the state's name as the prefix of its sprites, so A's frames are A0, A1 and so on. With
// next left empty the state repeats itself.
game::AnimationState State(const std::string& name, int frames, const std::string& next = "",
                           float frameTime = 0.1f) {
    game::AnimationState s;
    s.state = name;
    s.frames = Frames(name, frames);
    s.nextStateID = next;
    s.frameTime = frameTime;
    return s;
}

class StatesSpriteAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = CreateGameObject("thing");
        renderer = go->AddComponent<SpriteRenderer>();
        anim = go->AddComponent<game::StatesSpriteAnimation>();
        anim->spriteRenderer = renderer;
        anim->initialState = "A";
        anim->states = {State("A", 3, "B"), State("B", 2), State("C", 1, "A", 0.25f)};
        // Connected before any test enters a state, so the log begins with the initial state.
        entries = anim->OnStateEnter.Add([this](const std::string& s, int f) { entered.emplace_back(s, f); });
    }
    std::string Shown() const { return renderer->sprite.name(); }

    TestHarness h;
    SpriteRenderer* renderer = nullptr;
    game::StatesSpriteAnimation* anim = nullptr;
    std::vector<std::pair<std::string, int>> entered;
    Connection entries;
};

TEST_F(StatesSpriteAnimationTest, LastFrameOfAStateLeadsToItsNextStateShowingItsSecondFrame) {
    anim->Init();
    EXPECT_EQ(Shown(), "A0");
    std::vector<std::string> shown;
    // The third step ends A2, enters B at frame 0 and advances within the same update, so B1 is
    // seen first. B0 shows only once B wraps round.
    for (int i = 0; i < 5; ++i) {
        anim->UpdateAnimation(0.1f);
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"A1", "A2", "B1", "B0", "B1"}))
        << "B cycles: it has no next state";
    EXPECT_EQ(entered, (std::vector<std::pair<std::string, int>>{{"A", 0}, {"B", 0}}));
    EXPECT_TRUE(anim->IsState("B"));
    EXPECT_EQ(anim->currentStateIndex, 1);
}

TEST_F(StatesSpriteAnimationTest, PerFrameTimesAreLookedUpByPositionAndTheOvershootIsDropped) {
    // The same 7 in every entry matches no frame of A, so only the position can tell the times
    // apart: 0.3 s for A0, 0.05 s for A1 and 0.2 s for A2.
    anim->states[0].framesInfo = {{7, 0.3f}, {7, 0.05f}, {7, 0.2f}};
    anim->Restart();
    anim->UpdateAnimation(0.25f);
    EXPECT_EQ(Shown(), "A0");
    anim->UpdateAnimation(0.1f);  // 0.35 >= 0.3
    EXPECT_EQ(Shown(), "A1");
    EXPECT_FLOAT_EQ(anim->currentTimer, 0);
    anim->UpdateAnimation(0.05f);
    EXPECT_EQ(Shown(), "A2");
    anim->UpdateAnimation(0.19f);
    EXPECT_EQ(Shown(), "A2");
}

TEST_F(StatesSpriteAnimationTest, GoToStateKeepsPictureAndTimerAndTheNextAdvanceShowsTheFollowingFrame) {
    anim->Restart();
    anim->UpdateAnimation(0.05f);
    anim->GoToState("B", 1);
    EXPECT_EQ(Shown(), "A0");
    EXPECT_FLOAT_EQ(anim->currentTimer, 0.05f);
    EXPECT_EQ(entered.back(), (std::pair<std::string, int>{"B", 1}));
    // With the 0.05 s kept from before the change this reaches 0.1 s; a timer reset by GoToState
    // would still show A0.
    anim->UpdateAnimation(0.05f);
    EXPECT_EQ(Shown(), "B0") << "frame 1 was B's last: the cycle wraps";

    // An unknown name is ignored: the state stays and no entry is reported, so the log holds just
    // A and B.
    anim->GoToState("Nowhere");
    EXPECT_TRUE(anim->IsState("B"));
    EXPECT_EQ(entered.size(), 2u);

    // The wrap left the index at 0, and that index is carried over into A.
    anim->GoToStateOnCurrentFrame("A");
    EXPECT_EQ(anim->currentFrameIndex, 0);
    // Unlike GoToState, this changes the picture at once.
    anim->GoToFrame(2);
    EXPECT_EQ(Shown(), "A2");
    EXPECT_EQ(anim->currentFrameIndex, 2);
}

TEST_F(StatesSpriteAnimationTest, ChangedFramesShowOnlyOnTheNextEntry) {
    anim->Restart();
    // The state already playing keeps the frames it had on entry, so A1 still comes from the old
    // set.
    anim->ChangeFramesCollection(Frames("new", 3), "A");
    anim->UpdateAnimation(0.1f);
    EXPECT_EQ(Shown(), "A1");
    anim->GoToState("A");
    anim->UpdateAnimation(0.1f);
    EXPECT_EQ(Shown(), "new1");
}

TEST_F(StatesSpriteAnimationTest, SingleFrameStateWithANextStateMovesOnAfterItsTime) {
    anim->Restart();
    anim->GoToState("C");
    anim->UpdateAnimation(0.2f);
    EXPECT_TRUE(anim->IsState("C"));
    // Brings the timer to C's 0.25 s. A is entered at frame 0 and advanced in the same update, so
    // A1 shows and A0 is passed over.
    anim->UpdateAnimation(0.05f);
    EXPECT_TRUE(anim->IsState("A"));
    EXPECT_EQ(Shown(), "A1");
}

}  // namespace
