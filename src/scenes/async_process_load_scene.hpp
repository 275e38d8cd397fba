#pragma once
// Loads a fixed scene additively. With allowSceneActivation false the scene manager holds the
// loaded scene at progress 0.9 and the process does not finish until ActiveScene is called.
#include <functional>

#include "src/scenes/async_process.hpp"
#include "src/scenes/scene_name.hpp"

namespace game {

class AsyncProcessLoadScene : public AsyncProcess {
public:
    AsyncProcessLoadScene(SceneName sceneName, bool allowSceneActivation, Action actionOnSceneLoaded,
                          bool externalActivation, Action actionOnStart, Action actionOnFinished);

    // Starts the load, then tells onSceneEntered (the scene loader's AddLoadedScene) about it.
    void Run() override;
    // Fires actionOnSceneLoaded once, at progress 0.9 or at the finish, whichever comes first.
    void UpdateState() override;
    // Lets a held load complete. Called before Run, it makes Run start the load unheld.
    void ActiveScene();

    SceneName scene;
    int32_t sceneIndex;
    bool allowSceneActivation;
    Action actionOnSceneLoaded;
    bool actionExecuted = false;
    // Set by the owner: records the scene as loaded when its load starts. May be empty.
    std::function<void(SceneName)> onSceneEntered;
};

}  // namespace game
