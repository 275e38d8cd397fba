/*
 * Moves the game between its fixed scenes in batches of loads and unloads behind the loading
 * screen. A GoTo call passes through Transition, which starts it or queues it while
 * batchInProgress is set. ScheduleBatch then fills the director, and Run starts it once the
 * loading screen is shown, or at once if there is none. Update polls the director each frame, and
 * BatchFinished empties it and turns to the waiting requests.
 */
#include "src/scenes/scene_loader.hpp"

#include "engine/core/scene_manager.hpp"
#include "src/audio/audio_controller.hpp"
#include "src/common/singleton.hpp"
#include "src/scenes/async_process_load_scene.hpp"
#include "src/scenes/async_process_resource.hpp"
#include "src/scenes/async_process_unload_scene.hpp"
#include "src/scenes/screen_loading.hpp"

namespace game {

namespace {
// Names for the bool in ScheduleBatch's pairs, so that a batch reads as a list of steps.
constexpr bool LOAD = true;
constexpr bool UNLOAD = false;
}  // namespace

void SceneLoader::Awake() {
    // The application opens on the splash, so no load process ever reports it; it is recorded by
    // hand.
    loadedScenes = {SceneName::SPLASH};
}

void SceneLoader::Update() {
    asyncProcessesDirector.UpdateState();
}

void SceneLoader::LoadLoadingScreen(Action onLoadingScreenLoaded) {
    // Stored before the load starts, so it is in place when LoadingScreenLoaded arrives.
    actionOnLoadingScreenLoaded = std::move(onLoadingScreenLoaded);
    engine::SceneManager::LoadSceneAsync(static_cast<int>(SceneName::LOADING));
}

void SceneLoader::LoadingScreenLoaded(Screen_Loading* loadingScreen) {
    screenLoading.Reset(loadingScreen);
    // The callback is not cleared, so a further call would invoke it again.
    if (actionOnLoadingScreenLoaded) actionOnLoadingScreenLoaded();
}

AsyncProcessLoadScene& SceneLoader::ScheduleLoadScene(bool externalActivation, Action actionOnStart,
                                                      Action actionOnFinished, SceneName scene,
                                                      bool allowSceneActivation, Action actionOnSceneLoaded) {
    auto& process = asyncProcessesDirector.AddAsyncProcess(std::make_unique<AsyncProcessLoadScene>(
        scene, allowSceneActivation, std::move(actionOnSceneLoaded), externalActivation,
        std::move(actionOnStart), std::move(actionOnFinished)));
    // The process calls back through a Ref, so a load that starts after the loader is gone records
    // nothing.
    engine::Ref<SceneLoader> self(this);
    process.onSceneEntered = [self](SceneName entered) {
        if (SceneLoader* loader = self.get()) loader->AddLoadedScene(entered);
    };
    // Set when a step is scheduled, not in Run, so a transition requested in between already
    // waits.
    batchInProgress = true;
    return process;
}

AsyncProcessUnloadScene& SceneLoader::ScheduleUnloadScene(bool externalActivation, Action actionOnStart,
                                                          Action actionOnFinished, SceneName scene) {
    batchInProgress = true;
    return asyncProcessesDirector.AddAsyncProcess(std::make_unique<AsyncProcessUnloadScene>(
        scene, externalActivation, std::move(actionOnStart), std::move(actionOnFinished)));
}

AsyncProcessResource& SceneLoader::ScheduleLoadResource(bool externalActivation, Action actionOnStart,
                                                        Action actionOnFinished,
                                                        const std::string& resourcePath) {
    batchInProgress = true;
    return asyncProcessesDirector.AddAsyncProcess(std::make_unique<AsyncProcessResource>(
        resourcePath, externalActivation, std::move(actionOnStart), std::move(actionOnFinished)));
}

void SceneLoader::Run() {
    engine::Ref<SceneLoader> self(this);
    // The finish callback has to be set before StartDirector, on both paths below.
    asyncProcessesDirector.InitValues([self] {
        if (SceneLoader* loader = self.get()) loader->BatchFinished();
    });
    Screen_Loading* loading = screenLoading.get();
    if (!loading) {  // no loading screen to wait for: start at once
        asyncProcessesDirector.StartDirector();
        return;
    }
    loading->StartProgress();
    // The director starts from Show's callback, so no scene is swapped before the loading screen
    // reports that it is shown.
    loading->Show([self] {
        if (SceneLoader* loader = self.get()) loader->asyncProcessesDirector.StartDirector();
    });
}

void SceneLoader::BatchFinished() {
    if (Screen_Loading* loading = screenLoading.get()) loading->StopProgress();
    // The old batch is cleared and the flag reset before the loop, because a request started there
    // schedules new steps and sets the flag again. Resetting it afterwards would let a later
    // transition mix into the running batch.
    asyncProcessesDirector.Restart();
    batchInProgress = false;
    // The first waiting request that still applies starts the next batch; stale ones are dropped.
    while (!waitingTransitions.empty()) {
        auto next = std::move(waitingTransitions.front());
        waitingTransitions.pop_front();
        // A request that returns true has begun a batch; the rest stay queued until that one
        // finishes.
        if (next()) break;
    }
}

void SceneLoader::Resume() {
    asyncProcessesDirector.Resume();
}

float SceneLoader::GetNormalizedPercentage() const {
    return asyncProcessesDirector.GetNormalizedProgress();
}

bool SceneLoader::IsRunning() const {
    return asyncProcessesDirector.IsRunning();
}

// Puts off the hiding by a number of frames; a constant of 0 or less hides within this call.
void SceneLoader::WaitForHideLoading() {
    if (HIDE_LOADING_WAIT_FRAMES <= 0) {
        HideLoadingScreen();
        return;
    }
    RunAfterFrames(HIDE_LOADING_WAIT_FRAMES, [this] { HideLoadingScreen(); });
}

void SceneLoader::HideLoadingScreen() {
    engine::Ref<SceneLoader> self(this);
    if (Screen_Loading* loading = screenLoading.get())
        loading->HideLoadingScreen([self] {
            // The director resumes only when the loading screen calls back, not when hiding is
            // requested.
            if (SceneLoader* loader = self.get()) loader->Resume();
        });
}

void SceneLoader::Transition(SceneName from, SceneName to, Action transition) {
    // Checked when the batch would start, not when asked: by then an earlier batch may have left
    // `from` or brought `to` in, and replaying the request would load `to` twice or unload a scene
    // that is gone.
    std::function<bool()> guarded = [from, to, transition = std::move(transition)] {
        // Asks the scene manager rather than loadedScenes, because unload processes leave that
        // record unchanged. Example: two quick calls of GoToMainMenuFromCOPPA start one batch and
        // queue the second call; when the batch ends, COPPA is gone and MAIN_MENU is loaded, so
        // the second returns false and is dropped.
        if (!engine::SceneManager::IsLoaded(static_cast<int>(from)) ||
            engine::SceneManager::IsLoaded(static_cast<int>(to)))
            return false;
        transition();
        return true;
    };
    if (batchInProgress)
        waitingTransitions.push_back(std::move(guarded));
    else
        guarded();
}

void SceneLoader::ScheduleBatch(std::initializer_list<std::pair<bool, SceneName>> loadsAndUnloads) {
    // Loads are added with activation allowed, so none is held at 0.9 waiting for ActiveScene.
    for (const auto& [load, scene] : loadsAndUnloads) {
        if (load)
            ScheduleLoadScene(false, nullptr, nullptr, scene, true, nullptr);
        else
            ScheduleUnloadScene(false, nullptr, nullptr, scene);
    }
    Run();
}

void SceneLoader::GoToCOPPA() {
    // Captures this plainly, since the queue that may hold the action is a member of this loader.
    // The bridge scene is first in and last out, which keeps a scene loaded between the splash's
    // unload and COPPA's load.
    Transition(SceneName::SPLASH, SceneName::COPPA, [this] {
        ScheduleBatch({{LOAD, SceneName::BRIDGE_SCENE},
                       {UNLOAD, SceneName::SPLASH},
                       {LOAD, SceneName::ZERO_START},
                       {LOAD, SceneName::COPPA},
                       {UNLOAD, SceneName::ZERO_START},
                       {UNLOAD, SceneName::LOADING},
                       {UNLOAD, SceneName::BRIDGE_SCENE}});
    });
}

// The flag does not change the batch.
void SceneLoader::GoToMainMenuFromSplash(bool) {
    // This and GoToCOPPA both leave SPLASH, so once one batch has finished, a waiting request for
    // the other is stale and gets dropped.
    Transition(SceneName::SPLASH, SceneName::MAIN_MENU, [this] {
        ScheduleBatch({{LOAD, SceneName::BRIDGE_SCENE},
                       {UNLOAD, SceneName::SPLASH},
                       {LOAD, SceneName::ZERO_START},
                       {LOAD, SceneName::MAIN_MENU},
                       {UNLOAD, SceneName::ZERO_START},
                       {UNLOAD, SceneName::LOADING},
                       {UNLOAD, SceneName::BRIDGE_SCENE}});
    });
}

void SceneLoader::GoToMainMenuFromCOPPA() {
    Transition(SceneName::COPPA, SceneName::MAIN_MENU, [this] {
        // Inside the action, so the audio changes only when the transition really starts, not when
        // the request is queued or dropped.
        if (auto* audio = Singleton<AudioController>::instance()) audio->GoToBetweenScenes();
        // LOADING is not listed, since the batch that brought in COPPA has already unloaded it.
        ScheduleBatch({{LOAD, SceneName::BRIDGE_SCENE},
                       {UNLOAD, SceneName::COPPA},
                       {LOAD, SceneName::MAIN_MENU},
                       {UNLOAD, SceneName::BRIDGE_SCENE}});
    });
}

}  // namespace game
