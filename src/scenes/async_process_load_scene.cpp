/*
 * Runs one scene load as a step of a batch. Run starts the engine's load and copies the hold flag
 * to the operation; later calls of UpdateState poll it and fire the loaded callback at most once.
 * ActiveScene changes both the stored flag and a running operation, so it works before Run as well
 * as after.
 */
#include "src/scenes/async_process_load_scene.hpp"

namespace game {

AsyncProcessLoadScene::AsyncProcessLoadScene(SceneName sceneName, bool allowSceneActivation,
                                             Action actionOnSceneLoaded, bool externalActivation,
                                             Action actionOnStart, Action actionOnFinished)
    : AsyncProcess(externalActivation, std::move(actionOnStart), std::move(actionOnFinished)),
      scene(sceneName),
      sceneIndex(static_cast<int32_t>(sceneName)),
      allowSceneActivation(allowSceneActivation),
      actionOnSceneLoaded(std::move(actionOnSceneLoaded)) {}

void AsyncProcessLoadScene::Run() {
    AsyncProcess::Run();
    asyncOperation = engine::SceneManager::LoadSceneAsync(sceneIndex);
    asyncOperation->allowSceneActivation = allowSceneActivation;
    if (onSceneEntered) onSceneEntered(scene);
}

void AsyncProcessLoadScene::UpdateState() {
    AsyncProcess::UpdateState();
    // Progress is tested as well as finished because a held load stops at 0.9 without finishing.
    // The null check covers polls made before Run.
    const bool loaded = finished || (asyncOperation && asyncOperation->progress >= 0.9f);
    if (loaded && actionOnSceneLoaded && !actionExecuted) {
        actionExecuted = true;  // first: the action may poll this process again
        actionOnSceneLoaded();
    }
}

void AsyncProcessLoadScene::ActiveScene() {
    allowSceneActivation = true;
    if (asyncOperation) asyncOperation->allowSceneActivation = true;
}

}  // namespace game
