// What an engine keeps for its callers (Engine::Local, PerEngine) belongs to that engine alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"

using namespace engine;

namespace {

// PerEngine finds storage through the current engine, while Local asks a given engine directly.
// Nested harnesses show that the innermost one is current and that the outer one takes over again
// when it ends. The second test logs the order of teardown.
struct Counter {
    int n = 0;
};
// Serves only as a key, so it needs no definition.
struct OtherCounter;  // a second Counter of the same engine

TEST(EngineLocal, EachEngineHasItsOwnAndAKeyKeepsTwoOfOneTypeApart) {
    TestHarness outer;
    PerEngine<Counter>().n = 1;
    PerEngine<Counter, OtherCounter>().n = 2;
    {
        TestHarness inner;
        EXPECT_EQ(PerEngine<Counter>().n, 0);
        PerEngine<Counter>().n = 5;
        EXPECT_EQ(outer.engine().Local<Counter>().n, 1) << "reached through the engine, not the current one";
    }
    EXPECT_EQ(PerEngine<Counter>().n, 1);
    EXPECT_EQ((PerEngine<Counter, OtherCounter>().n), 2);
    EXPECT_EQ(&PerEngine<Counter>(), &outer.engine().Local<Counter>());
}

using Log = std::vector<std::string>;

struct Tracked {
    std::shared_ptr<Log> log;
    // The log is null until a test sets it, and then nothing is recorded.
    ~Tracked() {
        if (log) log->push_back("local destroyed");
    }
};

class UsesItWhenDestroyed : public Component {
public:
    void OnDestroy() override {
        // Runs during engine teardown, so the storage must still hold the log set earlier; a fresh
        // Tracked would record nothing.
        if (auto& log = PerEngine<Tracked>().log) log->push_back("component destroyed");
    }
};

TEST(EngineLocal, OutlivesEveryComponentAndGoesWithItsEngine) {
    auto log = std::make_shared<Log>();
    {
        TestHarness h;
        PerEngine<Tracked>().log = log;
        CreateGameObject("user")->AddComponent<UsesItWhenDestroyed>();
        h.Frame();
        EXPECT_TRUE(log->empty());
    }
    EXPECT_EQ(*log, (Log{"component destroyed", "local destroyed"}));
    EXPECT_THROW(PerEngine<Counter>(), std::logic_error) << "no engine, no storage";
}

}  // namespace
