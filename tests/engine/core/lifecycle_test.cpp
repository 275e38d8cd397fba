/*
 * Runs components, events and the clock step by step and compares what was called, and in what
 * order, with what was expected. Recorder callbacks append to a log that gLog points at while a
 * LifecycleTest runs, and TestHarness frames drive starts, updates and deferred destruction. The
 * event tests raise directly and change subscriptions from inside callbacks; the time tests
 * compare scaled with real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"

using namespace engine;

namespace {

// Recorder reaches the fixture's log through this pointer; while it is null, Log drops the entry.
std::vector<std::string>* gLog = nullptr;

class Recorder : public Component {
public:
    explicit Recorder(std::string id_ = "r") : id(std::move(id_)) {}
    std::string id;
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void Log(const char* what) {
        if (gLog) gLog->push_back(id + ":" + what);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    // Runs before the fixture's members are destroyed, so a callback fired while h goes away finds
    // null instead of the log.
    void TearDown() override { gLog = nullptr; }
    std::vector<std::string> log;
    TestHarness h;
};

// AddComponent itself calls Awake and OnEnable, with no frame needed. Destroy only marks the
// object: the frame that follows still runs one last Update before OnDisable and OnDestroy.
TEST_F(LifecycleTest, AwakeEnableOnCreationStartBeforeFirstUpdateDestroyAtFrameEnd) {
    GameObject* go = CreateGameObject("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    h.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update"}));
    log.clear();
    Destroy(*go);
    EXPECT_TRUE(log.empty()) << "destruction is deferred";
    h.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"r:Update", "r:OnDisable", "r:OnDestroy"}));
}

// A frame gives an inactive object no callback, not even Awake. The three switches before the next
// frame are not merged into one: each leaves its own entry, Awake comes only with the first
// activation, and Start waits for the frame.
TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndTogglesEnableDisable) {
    GameObject* go = CreateGameObject("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    h.Frame();
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    go->SetActive(false);
    go->SetActive(true);
    h.Frame();
    h.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnEnable", "r:Start",
                                             "r:Update", "r:Update"}));
}

TEST_F(LifecycleTest, ChildFollowsParentActivation) {
    GameObject* parent = CreateGameObject("p");
    GameObject* child = CreateGameObject("c", &parent->transform());
    child->AddComponent<Recorder>("c");
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // Only the parent was switched off: activeSelf keeps the child's own setting, while
    // activeInHierarchy also depends on its parent.
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}));
}

TEST_F(LifecycleTest, RefToDestroyedComponentReadsNull) {
    GameObject* go = CreateGameObject("a");
    Ref<Recorder> ref(go->AddComponent<Recorder>());
    Ref<Component> base = ref;
    // Only the component is destroyed here; go outlives it, which lets the last check ask it for
    // the component and get null.
    Destroy(*ref);
    EXPECT_TRUE(ref) << "still alive until the end of the frame";
    h.Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, RoutineRunsAfterFramesAndEndsWithItsComponent) {
    GameObject* go = CreateGameObject("a");
    auto* r = go->AddComponent<Recorder>();
    int ran = 0, ranAfterDestroy = 0;
    r->RunAfterFrames(2, [&] { ++ran; });
    h.Frame();
    EXPECT_EQ(ran, 0);
    h.Frame();
    EXPECT_EQ(ran, 1);
    // Due in the very next frame, in which Destroy also takes effect. Update still runs in such a
    // frame, but a pending routine must not.
    r->RunAfterFrames(1, [&] { ++ranAfterDestroy; });
    Destroy(*go);
    h.Frames(3);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ranAfterDestroy, 0);
}

TEST(EventTest, SubscriberRemovedDuringRaiseIsNotCalled) {
    Event<int> ev;
    std::vector<int> calls;
    Connection second;
    // Captures second by reference because it is assigned only below, before the first Raise.
    // Disconnecting it again during Raise(2) changes nothing.
    Connection first = ev.Add([&](int v) {
        calls.push_back(v);
        second.Disconnect();
    });
    second = ev.Add([&](int v) { calls.push_back(100 + v); });
    ev.Raise(1);
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    first.Disconnect();
    ev.Raise(3);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(ev.subscriberCount(), 0u);
}

// Subscribing from inside a callback grows the slot list while that callback runs; the running
// callable (and what it captured) must stay where it is. Run under AddressSanitizer in CI.
TEST(EventTest, SubscribersAddedDuringRaiseWaitForTheNextRaise) {
    struct Screen {
        Event<>* ev = nullptr;
        std::vector<Connection> connections;
        int added = 0;
        int lateCalls = 0;
        std::string big = std::string(64, 'x');  // a capture too large for std::function's inline buffer
        void OnEvent() {
            for (int i = 0; i < 8; ++i) connections.push_back(ev->Add([this] { ++lateCalls; }));
            added += static_cast<int>(big.size());  // reads the capture after the list has grown
        }
    } screen;
    Event<> ev;
    screen.ev = &ev;
    std::string big = screen.big;
    Connection c = ev.Add([&screen, big] { screen.OnEvent(); });
    ev.Raise();
    EXPECT_EQ(screen.lateCalls, 0);
    EXPECT_EQ(screen.added, 64);
    ev.Raise();
    EXPECT_EQ(screen.lateCalls, 8);
    // The first Raise adds 8 subscribers to the original one, and the second adds 8 more while
    // calling the earlier 8: 1 + 8 + 8 = 17.
    EXPECT_EQ(ev.subscriberCount(), 17u);
}

TEST(EventTest, SelfUnsubscribeAndOwnerGoneDuringRaise) {
    TestHarness h;
    Event<> ev;
    int selfCalls = 0, ownerCalls = 0, afterCalls = 0;
    Connection self;
    self = ev.Add([&] {
        ++selfCalls;
        self.Disconnect();  // frees nothing while running
    });
    GameObject* owner = CreateGameObject("owner");
    auto* listener = owner->AddComponent<Component>();
    // Subscribed before the listener, so it runs first and the listener's callback, still ahead in
    // the same Raise, is skipped.
    Connection killer = ev.Add([&] {
        owner->SetActive(false);  // drops the listener's connections mid-raise
        Destroy(*owner);
    });
    listener->KeepWhileActive(ev.Add([&] { ++ownerCalls; }));
    Connection after = ev.Add([&] { ++afterCalls; });
    ev.Raise();
    killer.Disconnect();
    h.Frames(1);
    ev.Raise();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(ownerCalls, 0);
    EXPECT_EQ(afterCalls, 2);
    EXPECT_EQ(ev.subscriberCount(), 1u);
}

// A body landing on rail after rail subscribes again each time: dropped slots are reused, yet
// the calling order stays the order of subscription and an old connection never comes back.
TEST(EventTest, ReusedSlotsKeepSubscriptionOrderAndOldConnectionsStayDropped) {
    Event<> ev;
    ev.Reserve(2);
    std::vector<char> calls;
    Connection a = ev.Add([&] { calls.push_back('a'); });
    Connection b = ev.Add([&] { calls.push_back('b'); });
    a.Disconnect();
    Connection c = ev.Add([&] { calls.push_back('c'); });  // takes a's old slot
    ev.Raise();
    // Slot order would give c, b, since c sits where a was; calls follow the order of subscription
    // instead.
    EXPECT_EQ(calls, (std::vector<char>{'b', 'c'}));
    EXPECT_FALSE(a.connected());

    ev.Clear();  // every flag falls while b and c still hold theirs
    EXPECT_FALSE(b.connected());
    EXPECT_FALSE(c.connected());
    calls.clear();
    Connection d = ev.Add([&] { calls.push_back('d'); });
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<char>{'d'}));
    EXPECT_FALSE(b.connected()) << "a reused slot must not revive a connection still held";
    EXPECT_TRUE(d.connected());
    EXPECT_EQ(ev.subscriberCount(), 1u);
}

TEST(EventTest, ConnectionsKeptWhileActiveDropOnDisable) {
    TestHarness h;
    Event<> ev;
    int calls = 0;
    GameObject* go = CreateGameObject("a");
    auto* c = go->AddComponent<Component>();
    // Ties the connection to the component's active state, so the second Raise finds no subscriber
    // and calls stays at 1.
    c->KeepWhileActive(ev.Add([&] { ++calls; }));
    ev.Raise();
    go->SetActive(false);
    ev.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(TimeTest, ScaledTimeStopsAtZeroScaleRealTimeDoesNot) {
    TestHarness h;
    Time::SetTimeScale(0);
    h.Frames(60);
    EXPECT_FLOAT_EQ(Time::time(), 0);
    // 60 frames of 1/60 s make one second of real time, though a scale of 0 adds nothing to
    // Time::time().
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-4);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1 / 60.0f, 1e-6);
}

class FixedCounter : public Component {
public:
    int fixed = 0;
    float seenDelta = 0;
    void FixedUpdate() override {
        ++fixed;
        // Inside a fixed step deltaTime is the step length, 0.02, not the frame's 1/60.
        seenDelta = Time::deltaTime();
    }
};

TEST(TimeTest, FixedStepsFollowScaledTime) {
    TestHarness h;
    auto* c = CreateGameObject("a")->AddComponent<FixedCounter>();
    h.Frame();     // Start only happens at the first frame: fixed steps begin with it
    h.Frames(60);  // 1 s at 60 fps -> 50 steps of 0.02 s
    EXPECT_EQ(c->fixed, 50 + 0);
    EXPECT_FLOAT_EQ(c->seenDelta, 0.02f);
    Time::SetTimeScale(0.5f);
    int before = c->fixed;
    h.Frames(60);
    // 60 frames at half scale advance scaled time by 0.5 s, and 0.5 / 0.02 gives 25 steps.
    EXPECT_EQ(c->fixed - before, 25);
}

}  // namespace
