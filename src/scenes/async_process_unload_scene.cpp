/*
 * Unloads one scene as a step of a batch: Run invokes the start action, then stores the engine's
 * unload operation, which the inherited UpdateState polls until it is done.
 */
#include "src/scenes/async_process_unload_scene.hpp"

namespace game {

AsyncProcessUnloadScene::AsyncProcessUnloadScene(SceneName sceneName, bool externalActivation,
                                                 Action actionOnStart, Action actionOnFinished)
    : AsyncProcess(externalActivation, std::move(actionOnStart), std::move(actionOnFinished)),
      sceneIndex(static_cast<int32_t>(sceneName)) {}

void AsyncProcessUnloadScene::Run() {
    AsyncProcess::Run();
    asyncOperation = engine::SceneManager::UnloadSceneAsync(sceneIndex);
}

}  // namespace game
