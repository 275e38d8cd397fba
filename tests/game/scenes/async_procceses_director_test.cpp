/*
 * Runs small batches of scene loads, scene unloads and resource loads through a director and
 * checks their order, progress and completion. A test queues processes, hands InitValues the
 * batch's completion callback and calls StartDirector; after that the batch moves on as Step runs
 * a frame and polls the director. Results are read from action logs, from the scene manager and
 * from a static list of woken objects, which SetUp clears because it outlives each fixture. The
 * remaining cases cover control from outside the poll: Resume, ActiveScene, and actions that
 * restart or extend the batch while it runs.
 */
#include "src/scenes/async_procceses_director.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/content_path.hpp"
#include "engine/core/resource_store.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/test_harness.hpp"
#include "src/scenes/async_process_load_scene.hpp"
#include "src/scenes/async_process_resource.hpp"
#include "src/scenes/async_process_unload_scene.hpp"
#include "src/scenes/i_async_resource.hpp"
#include "src/scenes/scene_name.hpp"

namespace {

using game::AsyncProccesesDirector;
using game::AsyncProcess;
using game::AsyncProcessLoadScene;
using game::AsyncProcessResource;
using game::AsyncProcessUnloadScene;
using game::SceneName;

// Records the name of each object that wakes, so a scene built twice shows up as two entries. The
// list is static because the scene builders create the components and the tests hold no pointer to
// them.
struct WakeProbe : engine::Component {
    static inline std::vector<std::string> woken;
    void Awake() override { woken.push_back(gameObject().name); }
};

// A process whose operation the test moves by hand.
struct ManualProcess : AsyncProcess {
    ManualProcess() : AsyncProcess(false, nullptr, nullptr) {}
    // The operation is created here and not in the constructor, so a null asyncOperation tells a
    // test that the director has not reached this process yet.
    void Run() override {
        AsyncProcess::Run();
        asyncOperation = std::make_shared<engine::AsyncOperation>();
    }
};

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        WakeProbe::woken.clear();
        // Each scene is registered under the integer value of its enumerator, the same number that
        // Loaded asks the scene manager about. The builder captures index by value because it runs
        // later, when the scene is loaded.
        for (SceneName s : {SceneName::COPPA, SceneName::LOADING, SceneName::MAIN_MENU}) {
            const int index = static_cast<int>(s);
            h.engine().catalogue().Register(
                index, "scene" + std::to_string(index), [index](engine::Scene& scene) {
                    scene.CreateGameObject("in" + std::to_string(index))->AddComponent<WakeProbe>();
                });
        }
    }
    // One frame with the director polled in it, as its owner does.
    void Step(int frames = 1) {
        // The frame comes before the poll, so a load that the engine builds during the frame is
        // seen by UpdateState in the same step. The frame counts expected by the tests depend on
        // this order.
        for (int i = 0; i < frames; ++i) {
            h.Frame();
            director.UpdateState();
        }
    }
    // The director owns the process; the returned reference is good until the director drops it,
    // which happens on Restart and when the batch completes.
    AsyncProcessLoadScene& Load(SceneName s, bool allow = true, AsyncProcess::Action onLoaded = nullptr,
                                bool external = false) {
        return director.AddAsyncProcess(std::make_unique<AsyncProcessLoadScene>(s, allow, std::move(onLoaded),
                                                                                external, nullptr, nullptr));
    }
    static bool Loaded(SceneName s) { return engine::SceneManager::IsLoaded(static_cast<int>(s)); }

    // Declared before the director so that it is destroyed after it: the engine is still there
    // while the director releases its processes.
    engine::TestHarness h;
    AsyncProccesesDirector director;
    int finishedCalls = 0;
};

TEST_F(DirectorTest, RunsABatchInOrderOneProcessAtATimeAndFinishesInTheSameFrame) {
    std::vector<std::string> log;
    std::vector<SceneName> entered;
    // Makes an action that appends one label to the log. The label is copied into the inner lambda
    // because that lambda outlives this call; the log is captured by reference and must outlive
    // the batch.
    auto action = [&](std::string what) { return [&log, what] { log.push_back(what); }; };
    auto& loadA = director.AddAsyncProcess(
        std::make_unique<AsyncProcessLoadScene>(SceneName::LOADING, true, action("loaded LOADING"), false,
                                                action("start LOADING"), action("end LOADING")));
    // Set before StartDirector, because the callback fires while the first load is being started.
    loadA.onSceneEntered = [&](SceneName s) { entered.push_back(s); };
    director.AddAsyncProcess(std::make_unique<AsyncProcessLoadScene>(
        SceneName::MAIN_MENU, true, nullptr, false, action("start MAIN_MENU"), nullptr));
    director.AddAsyncProcess(std::make_unique<AsyncProcessUnloadScene>(
        SceneName::LOADING, false, action("start unload"), action("end unload")));
    // When this callback runs the director has already stopped and emptied its list, so calling
    // Restart from inside it must be harmless.
    director.InitValues([&] {
        ++finishedCalls;
        log.push_back("batch done");
        EXPECT_FALSE(director.IsRunning());
        EXPECT_EQ(director.GetNormalizedProgress(), 0.0f) << "the list is already empty";
        director.Restart();  // as the owner's completion handler does
    });
    director.StartDirector();
    EXPECT_TRUE(director.IsRunning());
    // The first process is started inside StartDirector itself, before any frame has run.
    EXPECT_EQ(log, std::vector<std::string>{"start LOADING"});
    EXPECT_EQ(entered, std::vector<SceneName>{SceneName::LOADING}) << "recorded as the load starts";

    int frames = 0;
    // The limit of 20 frames turns a batch that gets stuck into a failed expectation instead of an
    // endless loop.
    while (finishedCalls == 0 && frames < 20) {
        Step();
        ++frames;
    }
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_GE(frames, 3) << "at most one process finishes per frame";
    // A process's loaded action comes before its end action, and the next process starts after
    // that. MAIN_MENU was given no loaded or end action, so its finish leaves no entry between its
    // start and the unload's start.
    EXPECT_EQ(log, (std::vector<std::string>{"start LOADING", "loaded LOADING", "end LOADING",
                                             "start MAIN_MENU", "start unload", "end unload", "batch done"}));
    EXPECT_TRUE(Loaded(SceneName::MAIN_MENU));
    EXPECT_FALSE(Loaded(SceneName::LOADING));
    EXPECT_FALSE(director.IsRunning());
    EXPECT_EQ(director.currentProcessIndex, -1);
    // Further polls of an idle director must not report the same batch again.
    Step(3);
    EXPECT_EQ(finishedCalls, 1);
}

// The divisor is the size of the whole batch, four here, including processes that have not started
// and count as 0. A held load at 0.9 therefore gives 0.9 / 4 = 0.225.
TEST_F(DirectorTest, ProgressIsTheMeanOverTheWholeBatch) {
    Load(SceneName::LOADING);
    director.AddAsyncProcess(
        std::make_unique<AsyncProcessUnloadScene>(SceneName::LOADING, false, nullptr, nullptr));
    auto& manual = director.AddAsyncProcess(std::make_unique<ManualProcess>());
    Load(SceneName::MAIN_MENU);
    director.InitValues(nullptr);
    director.StartDirector();
    EXPECT_FLOAT_EQ(director.GetNormalizedProgress(), 0.0f);
    Step();  // the load is built and held short of activation
    EXPECT_FLOAT_EQ(director.GetNormalizedProgress(), 0.9f / 4);
    ASSERT_TRUE(director.IsRunning());
    // Steps until the director reaches the manual process, whose operation exists once Run has
    // been called. By then the load and the unload before it count as 1 each, so setting 0.5 gives
    // 2.5 / 4 = 0.625.
    for (int i = 0; i < 5 && !manual.asyncOperation; ++i) Step();
    ASSERT_NE(manual.asyncOperation, nullptr);
    manual.asyncOperation->progress = 0.5f;
    EXPECT_FLOAT_EQ(director.GetNormalizedProgress(), (1 + 1 + 0.5f + 0) / 4);
    EXPECT_FLOAT_EQ(director.GetNormalizedProgress(), 0.625f);
}

TEST_F(DirectorTest, StopsInFrontOfAnExternallyActivatedProcessUntilResumed) {
    bool started = false;
    director.AddAsyncProcess(std::make_unique<AsyncProcessLoadScene>(
        SceneName::COPPA, true, nullptr, true, [&] { started = true; }, nullptr));
    director.InitValues([&] { ++finishedCalls; });
    director.StartDirector();
    // However many frames pass, the director stays idle with its index on the waiting process, and
    // the start action has not run. This differs from the idle state after a batch, where the
    // index is -1.
    Step(5);
    EXPECT_FALSE(director.IsRunning());
    EXPECT_EQ(director.currentProcessIndex, 0);
    EXPECT_FALSE(started);
    EXPECT_FALSE(Loaded(SceneName::COPPA));
    EXPECT_FLOAT_EQ(director.GetNormalizedProgress(), 0.0f);

    director.Resume();
    // Resume starts the process within the call, so the start action is visible without a frame in
    // between.
    EXPECT_TRUE(started);
    EXPECT_TRUE(director.IsRunning());
    director.Resume();  // not stopped any more: must not start the load twice
    Step(5);
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_TRUE(Loaded(SceneName::COPPA));
    EXPECT_EQ(WakeProbe::woken.size(), 1u) << "one scene, loaded once";
}

// Compares a load that must wait for ActiveScene with one that activates by itself. In both, the
// loaded action reports that the scene is built, not that it is active, so it fires at the same
// frame in either case.
TEST_F(DirectorTest, HeldLoadWaitsForActiveSceneAndFiresItsLoadedActionOnce) {
    struct Case {
        const char* name;
        bool allowSceneActivation;
    };
    for (const Case c : {Case{"held", false}, Case{"free", true}}) {
        SCOPED_TRACE(c.name);
        director.Restart();
        WakeProbe::woken.clear();
        int loadedCalls = 0;
        long loadedAtFrame = -1;
        float progressAtLoaded = 0;
        // Declared apart from its assignment so that the lambda can capture it by reference before
        // the process exists. The lambda runs during a later step, when the pointer is set.
        AsyncProcessLoadScene* load = nullptr;
        load = &Load(SceneName::MAIN_MENU, c.allowSceneActivation, [&] {
            ++loadedCalls;
            loadedAtFrame = engine::Time::frameCount();
            progressAtLoaded = load->GetProgress();
        });
        finishedCalls = 0;
        director.InitValues([&] { ++finishedCalls; });
        director.StartDirector();
        const long start = engine::Time::frameCount();
        Step();  // built at the end of this frame: 0.9 from the next poll on
        EXPECT_EQ(loadedCalls, 1);
        EXPECT_EQ(loadedAtFrame, start + 1);
        EXPECT_GE(progressAtLoaded, 0.9f);
        if (!c.allowSceneActivation) {
            // Ten more frames show that a held load blocks the batch: the director keeps running
            // at index 0 and the scene stays unloaded until ActiveScene releases it.
            Step(10);
            EXPECT_TRUE(director.IsRunning());
            EXPECT_EQ(director.currentProcessIndex, 0);
            EXPECT_FALSE(Loaded(SceneName::MAIN_MENU));
            EXPECT_EQ(finishedCalls, 0);
            load->ActiveScene();
        }
        Step(2);
        EXPECT_EQ(finishedCalls, 1);
        EXPECT_EQ(loadedCalls, 1) << "not again when the process finishes";
        EXPECT_TRUE(Loaded(SceneName::MAIN_MENU));
        // Unloads the scene and runs a frame to carry that out, so the next case begins without it
        // and its Loaded check means something.
        h.engine().UnloadSceneAsync(static_cast<int>(SceneName::MAIN_MENU));
        h.Frame();
    }
}

// The finish action sees the process as finished with progress 1, so code in the action can rely
// on both. LOADING was not loaded in this test; unloading it finishes all the same.
TEST_F(DirectorTest, FinishMarksTheProcessFinishedBeforeItsAction) {
    AsyncProcess* process = nullptr;
    bool finishedSeen = false;
    float progressSeen = 0;
    auto owned = std::make_unique<AsyncProcessUnloadScene>(SceneName::LOADING, false, nullptr, [&] {
        finishedSeen = process->IsFinished();
        progressSeen = process->GetProgress();
    });
    process = &director.AddAsyncProcess(std::move(owned));
    director.InitValues(nullptr);
    director.StartDirector();
    Step(2);
    EXPECT_TRUE(finishedSeen);
    EXPECT_FLOAT_EQ(progressSeen, 1.0f);
}

TEST_F(DirectorTest, ActionsMayRestartTheDirectorOrAddProcesses) {
    // Restarting from inside a process's own finish drops that process while it runs.
    director.AddAsyncProcess(std::make_unique<AsyncProcessUnloadScene>(SceneName::LOADING, false, nullptr,
                                                                       [&] { director.Restart(); }));
    Load(SceneName::COPPA);
    director.InitValues([&] { ++finishedCalls; });
    director.StartDirector();
    // The restart came from the first process's finish action, so COPPA is dropped before it
    // starts and the batch's completion callback is not called.
    Step(5);
    EXPECT_FALSE(director.IsRunning());
    EXPECT_EQ(finishedCalls, 0);
    EXPECT_FALSE(Loaded(SceneName::COPPA));

    // A process appended while the batch runs is run as part of it.
    director.AddAsyncProcess(std::make_unique<AsyncProcessLoadScene>(
        SceneName::LOADING, true, nullptr, false,
        [&] {
            // This runs inside StartDirector, as the start action of the batch's first process, so
            // the list grows while that process is being started. Completion must then wait for
            // COPPA too.
            director.AddAsyncProcess(std::make_unique<AsyncProcessLoadScene>(SceneName::COPPA, true, nullptr,
                                                                             false, nullptr, nullptr));
        },
        nullptr));
    director.InitValues([&] { ++finishedCalls; });
    director.StartDirector();
    Step(6);
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_TRUE(Loaded(SceneName::LOADING));
    EXPECT_TRUE(Loaded(SceneName::COPPA));

    // An empty batch is a usage error; it leaves the director idle.
    director.Restart();
    director.StartDirector();
    Step();
    EXPECT_FALSE(director.IsRunning());
}

// An asset that counts its notifications. The count is static because the loader creates the
// instance and the test does not keep it.
struct Note : engine::Asset, game::IAsyncResource {
    static inline int loadedCalls = 0;
    void ResourceLoaded() override { ++loadedCalls; }
};

TEST_F(DirectorTest, ResourceProcessTellsItsAssetAfterTheFinishAction) {
    // The process id in the folder name keeps test processes running at the same time from sharing
    // a folder or deleting each other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("heartrail_director_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "note.txt") << "hi";
    engine::SetContentDir(dir.string());
    engine::Resources::RegisterLoader(
        ".txt", [](const std::string&, const std::string&) { return std::make_shared<Note>(); });
    Note::loadedCalls = 0;
    // Starts at -1 so that an action that did not run cannot be mistaken for one that ran before
    // ResourceLoaded, which stores 0.
    int callsSeenByAction = -1;
    director.AddAsyncProcess(std::make_unique<AsyncProcessResource>(
        "note.txt", false, nullptr, [&] { callsSeenByAction = Note::loadedCalls; }));
    // A path with no asset finishes all the same; the batch goes on.
    director.AddAsyncProcess(std::make_unique<AsyncProcessResource>("missing.txt", false, nullptr, nullptr));
    director.InitValues([&] { ++finishedCalls; });
    director.StartDirector();
    Step(4);
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_EQ(callsSeenByAction, 0);
    EXPECT_EQ(Note::loadedCalls, 1);
    engine::SetContentDir("");
    std::filesystem::remove_all(dir);
}

}  // namespace
