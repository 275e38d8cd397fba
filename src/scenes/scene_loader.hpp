#pragma once
// Moves the game between its fixed scenes. Each transition is a fixed batch of additive loads and
// unloads run on the process director behind the loading screen; the batch starts when the
// screen has faded in, and the scene brought in hides the screen. Lives for the whole run.
// A transition asked for while a batch is scheduled or running waits for it to end; one whose
// starting scene is no longer loaded, or whose target already is, is dropped.
//
// - Start-up (`BootGame`): the splash scene (`fixed_scenes.cpp`) holds `SceneLoader` and the
//   run-long services (`game_services.cpp`: the UI `EventSystem`, the data manager with analytics),
//   each marked `Persistent`. `SplashScreen` asks the loader for the loading scene; the loading
//   screen (`Screen_Loading`, persistent itself) registers, and the splash reads
//   "key_coppa_accepted" to run the batch to the consent scene or to the main menu. Each
//   transition is a fixed batch on the director (bridge in, splash out, zero start in, target in,
//   zero start, loading and bridge out; consent to menu: bridge in, consent out, menu in, bridge
//   out) that starts when the loading screen's 0.5 s fade-in ends; the scene brought in hides the
//   screen. A transition asked for while a batch is scheduled or running waits in a queue and runs
//   when it ends (dropped if its starting scene is gone or its target already loaded), so "Yes" on the
//   pop-up's first frame still reaches the menu. The loading screen's canvas hangs under its own camera's
//   object, so switching the camera off hides it; it draws as the topmost overlay, rasterises only the
//   backdrop it picks, when it first shows it, and blocks input only while a consent-to-menu batch runs.
#include <deque>
#include <functional>
#include <set>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "src/scenes/async_procceses_director.hpp"
#include "src/scenes/scene_name.hpp"
#include "src/services/scene_flow.hpp"

namespace game {

class Screen_Loading;
class AsyncProcessLoadScene;
class AsyncProcessUnloadScene;
class AsyncProcessResource;

class SceneLoader : public engine::Component, public IConsentExit {
public:
    using Action = std::function<void()>;
    static constexpr int HIDE_LOADING_WAIT_FRAMES = 15;

    void Awake() override;
    void Update() override;

    void LoadLoadingScreen(Action onLoadingScreenLoaded);
    void LoadingScreenLoaded(Screen_Loading* loadingScreen);

    AsyncProcessLoadScene& ScheduleLoadScene(bool externalActivation, Action actionOnStart,
                                             Action actionOnFinished, SceneName scene,
                                             bool allowSceneActivation, Action actionOnSceneLoaded);
    AsyncProcessUnloadScene& ScheduleUnloadScene(bool externalActivation, Action actionOnStart,
                                                 Action actionOnFinished, SceneName scene);
    AsyncProcessResource& ScheduleLoadResource(bool externalActivation, Action actionOnStart,
                                               Action actionOnFinished, const std::string& resourcePath);
    void Run();
    void BatchFinished();
    void Resume();
    float GetNormalizedPercentage() const;
    bool IsRunning() const;
    void WaitForHideLoading();
    void HideLoadingScreen();

    void AddLoadedScene(SceneName scene) { loadedScenes.insert(scene); }
    void RemoveLoadedScene(SceneName scene) { loadedScenes.erase(scene); }
    bool IsSceneLoaded(SceneName scene) const { return loadedScenes.count(scene) != 0; }

    void GoToCOPPA();
    void GoToMainMenuFromSplash(bool isTutorialMenu);
    void GoToMainMenuFromCOPPA() override;

    std::set<SceneName> loadedScenes{SceneName::SPLASH};
    engine::Ref<Screen_Loading> screenLoading;
    Action actionOnLoadingScreenLoaded;
    AsyncProccesesDirector asyncProcessesDirector;

private:
    // Runs `transition` now, or after the batch in progress, if `from` is loaded and `to` is not.
    void Transition(SceneName from, SceneName to, Action transition);
    void ScheduleBatch(std::initializer_list<std::pair<bool, SceneName>> loadsAndUnloads);

    bool batchInProgress = false;
    std::deque<std::function<bool()>> waitingTransitions;  // each: whether it started a batch
};

}  // namespace game
