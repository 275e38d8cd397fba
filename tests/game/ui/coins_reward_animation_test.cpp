// The coins reward burst in a UI panel's space (reference pixels): burst, throw, arrival, the
// counter notification, a restart during a run, and the coins leaving in order.
#include "src/ui/coins_reward_animation.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/object_api.hpp"
#include "engine/core/random.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {

using engine::Vector3;
using game::CoinsRewardAnimation;
using game::SingleCoinReward;
using State = CoinsRewardAnimation::CoinsRewardAnimationState;
using CoinState = SingleCoinReward::CoinRewardState;

// Drives one coin effect with a pool of four coins through whole runs, frame by frame, and checks
// states, positions and notices after chosen frames. The fixture builds the panel, the camera, the
// coins and the listener; Burst then starts a run, and the harness moves time on. A run passes
// from DEPLOYING to WAITING_FOR_END and back to NONE, while its coins go from WAITING_FOR_MOVING
// to MOVING. The notice to the counter hangs on a timer of its own, so the tests check it apart
// from the coins. The step of 0.125 s is exact in binary, so sums of frames carry no rounding
// error.
constexpr float DT = 0.125f;
const Vector3 CENTER{100, 200, 0};
const Vector3 DST{900, 1800, 0};

// One call of the purchase-finished event, its four arguments in the order in which they arrive.
struct Notice {
    int previous, current;
    float seconds;
    int units;
};

struct CoinsTest : ::testing::Test {
    // Declared first, so the harness exists before the other members and is destroyed after them.
    engine::TestHarness h;
    CoinsRewardAnimation* effect = nullptr;
    engine::Camera* cam = nullptr;
    std::vector<Notice> notices;
    engine::Connection listening;
    int counterActions = 0;

    void SetUp() override {
        // A fixed seed gives the same scatter of coins on each run of the tests.
        engine::Random::InitState(7);
        auto* panel = engine::CreateGameObject("panel");
        panel->AddComponent<engine::RectTransform>()->Stretch();
        effect = engine::CreateGameObject("coins")->AddComponent<CoinsRewardAnimation>();
        cam = engine::CreateGameObject("coins camera")->AddComponent<engine::Camera>();
        // Off at the start, so that finding it enabled after Burst shows that the effect turned it
        // on.
        cam->SetEnabled(false);
        effect->cam = cam;
        // Centre, target and coins share the panel as parent, so their localPosition values can be
        // compared directly.
        auto* center = engine::CreateGameObject("center", &panel->transform());
        center->AddComponent<engine::RectTransform>();
        center->transform().localPosition = CENTER;
        auto* dst = engine::CreateGameObject("total", &panel->transform());
        dst->AddComponent<engine::RectTransform>();
        dst->transform().localPosition = DST;
        effect->center = center;
        effect->dst = dst;
        auto controller = engine::AnimatorController::Load("coin");
        // Four coins, one more than the first test uses, so that it can see a spare coin left
        // inactive.
        for (int i = 0; i < 4; ++i) {
            auto* go = engine::CreateGameObject("coin", &panel->transform());
            go->AddComponent<engine::RectTransform>()->sizeDelta = {64, 64};
            go->AddComponent<engine::Image>();
            auto* coin = go->AddComponent<SingleCoinReward>();
            coin->coinAnimator = go->AddComponent<engine::Animator>();
            coin->coinAnimator->SetController(controller);
            go->SetActive(false);
            effect->coins.push_back(coin);
        }
        effect->timeToDeploy = 0.5f;
        // Lower and upper limit are equal here and in the two rotation limits, so the random draw
        // has one possible result and the checks can name exact angles.
        effect->deployFactorLimits = {1, 1};
        effect->timeToReachDst = 0.5f;
        effect->initialRotationLimits = {10, 10};
        effect->dstRotationLimits = {20, 20};
        effect->dstScale = 0.5f;
        // From the start of the burst, 0.8 s falls between frame 6 (0.75 s) and frame 7 (0.875 s),
        // so the timer ends once the coins have been sent on. The flag false keeps the notice for
        // the end of the timer.
        effect->timerToStartCounter = game::RealTimeTimer(0.8f, game::TimeUnit::SECONDS, false, nullptr);
        listening =
            CoinsRewardAnimation::OnPurchaseCoinsPackFinished().Add([this](int p, int c, float s, int u) {
                notices.push_back({p, c, s, u});
            });
    }

    SingleCoinReward& Coin(int i) { return *effect->coins[static_cast<size_t>(i)]; }
    // Starts a run within a radius of 50 and with totals going from 10 to 13. The callback counts
    // its calls, so a test can tell one call from two.
    void Burst(int coins) {
        effect->RandomBurst({50, coins}, 10, 13, [this] { ++counterActions; });
    }
};

TEST_F(CoinsTest, CoinsBurstOutThenFlyToTheCounterWhichIsToldOnTheWay) {
    Burst(3);
    EXPECT_EQ(effect->GetCurrentState(), State::DEPLOYING);
    EXPECT_TRUE(cam->enabled());
    EXPECT_TRUE(Coin(2).gameObject().activeSelf());
    EXPECT_FALSE(Coin(3).gameObject().activeSelf()) << "only numCoins of the pool";
    EXPECT_FLOAT_EQ(Coin(0).transform().localEulerAngles.z, 10);
    EXPECT_FLOAT_EQ(Coin(0).coinAnimator->GetFloat("SPEED"), 2);
    EXPECT_TRUE(Coin(0).coinAnimator->GetCurrentAnimatorStateInfo(0).IsName("Coin_01"));
    // Where each coin lands is random, so the check is the radius of 50 plus a little room for
    // float rounding. The waits grow by 9 ms a coin: 0, 0.009 and 0.018 s.
    for (int i = 0; i < 3; ++i) {
        EXPECT_LE(Vector3::Distance(Coin(i).deployPosition, CENTER), 50.001f) << i;
        EXPECT_FLOAT_EQ(Coin(i).waitTimeToMoving, 0.009f * static_cast<float>(i));
    }

    // Deploying: r = 0 … 1 over frames 1 to 5, past 1 in frame 6, when all are deployed and sent on.
    h.Frames(5, DT);
    // At r = 1 the coin sits exactly on its spot, and its roll is 10 + 20 = 30 degrees. The state
    // changes one frame later, when r passes 1.
    EXPECT_EQ(Coin(1).transform().localPosition, Coin(1).deployPosition);
    EXPECT_NEAR(Coin(1).transform().localEulerAngles.z, 30, 1e-3) << "start roll + extra roll";
    EXPECT_EQ(effect->GetCurrentState(), State::DEPLOYING);
    h.Frame(DT);
    EXPECT_EQ(effect->GetCurrentState(), State::WAITING_FOR_END);
    EXPECT_EQ(Coin(2).coinState, CoinState::WAITING_FOR_MOVING);
    EXPECT_TRUE(notices.empty());

    // Frame 7: every coin's wait (≤ 0.018 s) ends within the frame; they move from their spot, and
    // the 0.8 s counter timer ends after the coins stepped.
    h.Frame(DT);
    EXPECT_EQ(Coin(2).coinState, CoinState::MOVING);
    // The first moving frame still draws the start of the path; its 0.125 s count from the next
    // frame on.
    EXPECT_EQ(Coin(2).transform().localPosition, Coin(2).deployPosition);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].previous, 10);
    EXPECT_EQ(notices[0].current, 13);
    // The flight takes 0.5 s and one frame of it has been used: 0.5 - 0.125 = 0.375.
    EXPECT_FLOAT_EQ(notices[0].seconds, 0.375f) << "what the last coin still needs";
    EXPECT_EQ(notices[0].units, 3);
    EXPECT_EQ(counterActions, 1);

    h.Frames(4, DT);  // u = 0.25 … 1
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Coin(i).transform().localPosition, DST) << i;
        EXPECT_FLOAT_EQ(Coin(i).transform().localScale.x, 0.5f) << i;
    }
    h.Frame(DT);  // past the end: the coins vanish at the centre, and the run is over
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Coin(i).gameObject().activeSelf()) << i;
        EXPECT_EQ(Coin(i).transform().localPosition, CENTER) << i;
        EXPECT_FLOAT_EQ(Coin(i).transform().localScale.x, 1) << i;
    }
    // The end of the run must also put back what the next run starts from: the state, the camera
    // and the count of finished coins.
    EXPECT_EQ(effect->GetCurrentState(), State::NONE);
    EXPECT_FALSE(cam->enabled());
    EXPECT_EQ(effect->numCoinsFinished, 0);
    // Ten more frames (1.25 s) show that neither the notice nor the callback comes again once the
    // run is over.
    h.Frames(10, DT);
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(counterActions, 1);
}

TEST_F(CoinsTest, ANewBurstDuringARunStartsCleanlyFromTheCentre) {
    Burst(3);
    h.Frames(3, DT);
    // Makes sure the coin had really left the centre; otherwise finding it there after the second
    // burst would prove nothing.
    ASSERT_NE(Coin(2).transform().localPosition, CENTER);
    Burst(2);
    // Coin 2 belongs to the first run of three but not to the new run of two, so the restart
    // itself has to hide it and put it back.
    EXPECT_FALSE(Coin(2).gameObject().activeSelf());
    EXPECT_EQ(Coin(2).transform().localPosition, CENTER);
    EXPECT_EQ(Coin(2).coinState, CoinState::NONE);
    EXPECT_EQ(Coin(1).initialPosition, CENTER) << "the new run starts where the old coins vanished";
    EXPECT_EQ(effect->coinsEnabled.size(), 2u);
    EXPECT_EQ(effect->numCoinsDeployed, 0);
    EXPECT_TRUE(cam->enabled());
    EXPECT_TRUE(h.RunUntil([&] { return effect->GetCurrentState() == State::NONE; }, 100, DT));
    EXPECT_EQ(notices.size(), 1u) << "the first run's timer was replaced, not kept";
}

TEST_F(CoinsTest, CoinsLeaveInPoolOrderAndATimerStartingWithItsActionTellsAtOnce) {
    // With the flag true the action runs as the timer starts, so the notice arrives inside Burst,
    // before a frame has passed.
    effect->timerToStartCounter = game::RealTimeTimer(1, game::TimeUnit::SECONDS, true, nullptr);
    Burst(4);
    ASSERT_EQ(notices.size(), 1u);  // before any coin has moved
    // The units are not the difference of the totals, which is still 13 - 10 = 3; no coin has been
    // deployed yet, and the notice says 0.
    EXPECT_EQ(notices[0].units, 0);
    EXPECT_EQ(counterActions, 1);
    h.Frames(6, DT);
    ASSERT_EQ(effect->GetCurrentState(), State::WAITING_FOR_END);
    // Frames of 5 ms: coin i leaves once i × 9 ms have passed.
    std::vector<int> leftOnFrame(4, 0);
    for (int frame = 1; frame <= 8; ++frame) {
        // Small frames separate waits that one 0.125 s frame would swallow together. Coin 1 needs
        // 9 ms and leaves on frame 2 (10 ms), coin 2 needs 18 ms and leaves on frame 4 (20 ms),
        // coin 3 needs 27 ms and leaves on frame 6 (30 ms).
        h.Frame(0.005f);
        for (int i = 0; i < 4; ++i)
            if (!leftOnFrame[i] && Coin(i).coinState == CoinState::MOVING) leftOnFrame[i] = frame;
    }
    EXPECT_EQ(leftOnFrame, (std::vector<int>{1, 2, 4, 6}));
    // Takes the run past the timer's full second, the moment when a second notice would come.
    h.Seconds(1, DT);
    EXPECT_EQ(notices.size(), 1u) << "the timer is not run a second time";
}

}  // namespace
