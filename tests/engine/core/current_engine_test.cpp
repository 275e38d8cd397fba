// Which engine is current, and an event's raise, come back right however a frame or a raise ends:
// an exception from a nested engine's frame or from a subscriber, or engines ending out of order.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/event.hpp"
#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"

using namespace engine;

namespace {

class ThrowsOnUpdate : public Component {
public:
    void Update() override { throw std::runtime_error("update failed"); }
};

// A host component that makes a nested engine in one frame and runs it, throwing, in the next.
class RunsNestedEngine : public Component {
public:
    std::unique_ptr<TestHarness> nested;
    Engine* currentAfterThrow = nullptr;
    void Update() override {
        if (!nested) {
            nested = std::make_unique<TestHarness>();
            CreateGameObject("thrower")->AddComponent<ThrowsOnUpdate>();
            return;
        }
        EXPECT_THROW(nested->Frame(), std::runtime_error);
        currentAfterThrow = &Engine::Current();
    }
};

TEST(CurrentEngine, ANestedFrameThatThrowsHandsTheHostBack) {
    TestHarness host;
    auto* runner = CreateGameObject("runner")->AddComponent<RunsNestedEngine>();
    host.Frame();
    EXPECT_EQ(&Engine::Current(), &host.engine()) << "a frame ends with the engine current before it";
    host.Frame();
    ASSERT_NE(runner->currentAfterThrow, nullptr);
    EXPECT_EQ(runner->currentAfterThrow, &host.engine());
    runner->nested.reset();
    EXPECT_EQ(&Engine::Current(), &host.engine());
}

TEST(CurrentEngine, EnginesEndingOutOfOrderNeverLeaveADeadOneCurrent) {
    auto first = std::make_unique<TestHarness>();
    auto second = std::make_unique<TestHarness>();  // its host is the first
    auto third = std::make_unique<TestHarness>();   // its host is the second
    second.reset();  // not current: the third stays, and now stands on the first
    EXPECT_EQ(&Engine::Current(), &third->engine());
    EXPECT_EQ(third->engine().enclosing(), &first->engine());
    first.reset();
    EXPECT_EQ(&Engine::Current(), &third->engine());
    EXPECT_EQ(third->engine().enclosing(), nullptr);
    third.reset();
    EXPECT_FALSE(Engine::HasCurrent());
}

TEST(EventRaise, ASubscriberThatThrowsStillEndsTheRaise) {
    Event<int> event;
    auto captured = std::make_shared<int>(0);
    Connection dropped = event.Add([captured](int) {});
    Connection thrower = event.Add([&](int n) {
        if (n == 1) {
            dropped.Disconnect();
            throw std::runtime_error("subscriber failed");
        }
    });
    EXPECT_THROW(event.Raise(1), std::runtime_error);
    // Once no raise is under way a dropped subscriber leaves the list and lets go of what it
    // captured; a raise left open would keep it for the event's whole life.
    event.Raise(2);
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_EQ(event.subscriberCount(), 1u);
}

}  // namespace
