// Gameplay time switch: the per-frame step, the switches, their events and going back.
#include "src/time/delta_time_controller.hpp"

#include <gtest/gtest.h>

#include "engine/core/test_harness.hpp"

using namespace game;

namespace {

// Counts how often each event is raised, not how often the setting changes. The connections are
// declared after the harness and are therefore destroyed before it.
class DeltaTimeControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene& scene = h.engine().persistentScene();
        dtc = scene.CreateGameObject("DeltaTime")->AddComponent<DeltaTimeController>();
        enables = DeltaTimeController::OnEnableGameplayDeltaTime().Add([this] { ++enabled; });
        disables = DeltaTimeController::OnDisableGameplayDeltaTime().Add([this] { ++disabled; });
    }

    engine::TestHarness h;
    DeltaTimeController* dtc = nullptr;
    engine::Connection enables, disables;
    int enabled = 0, disabled = 0;
};

}  // namespace

// A switch leaves gameplayDeltaTime alone until the next frame: after disabling it is still 0.02,
// and the frame then makes it 0.
TEST_F(DeltaTimeControllerTest, StepFollowsTheSwitchAtTheNextFrame) {
    h.Frame(0.02f);
    EXPECT_FLOAT_EQ(0.02f, dtc->gameplayDeltaTime);

    dtc->DisableDeltaTime();
    EXPECT_FLOAT_EQ(0.02f, dtc->gameplayDeltaTime);
    h.Frame(0.02f);
    EXPECT_FLOAT_EQ(0, dtc->gameplayDeltaTime);

    dtc->EnableDeltaTime();
    h.Frame(0.03f);
    EXPECT_FLOAT_EQ(0.03f, dtc->gameplayDeltaTime);
}

TEST_F(DeltaTimeControllerTest, SwitchesRaiseTheirEventEvenWithoutAChange) {
    dtc->EnableDeltaTime();  // already on
    EXPECT_EQ(1, enabled);
    EXPECT_TRUE(dtc->lastState);
    EXPECT_TRUE(dtc->updateGameplayDeltaTime);

    // lastState takes the setting from before each call, so after the second disable it is false,
    // although the first one had stored true.
    dtc->DisableDeltaTime();
    dtc->DisableDeltaTime();
    EXPECT_EQ(2, disabled);
    EXPECT_FALSE(dtc->lastState);
}

// Starting from on, disable and enable leave the switch on with off remembered. Going back turns
// it off and remembers on; going back again reverses that. Each way back raises its event too, so
// both counters reach 2.
TEST_F(DeltaTimeControllerTest, BackToLastStateTogglesBetweenTheLastTwoSettings) {
    dtc->DisableDeltaTime();
    dtc->EnableDeltaTime();
    dtc->BackToLastState();
    EXPECT_FALSE(dtc->updateGameplayDeltaTime);
    EXPECT_TRUE(dtc->lastState);
    dtc->BackToLastState();
    EXPECT_TRUE(dtc->updateGameplayDeltaTime);
    EXPECT_FALSE(dtc->lastState);
    EXPECT_EQ(2, enabled);
    EXPECT_EQ(2, disabled);
}

// The step is written by the component's own frame update, so while it is disabled neither the
// switch nor the 0.05 frame changes the 0.02.
TEST_F(DeltaTimeControllerTest, DisabledComponentKeepsItsLastStep) {
    h.Frame(0.02f);
    dtc->SetEnabled(false);
    dtc->DisableDeltaTime();
    h.Frame(0.05f);
    EXPECT_FLOAT_EQ(0.02f, dtc->gameplayDeltaTime);
}
