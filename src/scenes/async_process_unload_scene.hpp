#pragma once
// Unloads a fixed scene. Leaves the scene loader's record of loaded scenes as it is.
#include "src/scenes/async_process.hpp"
#include "src/scenes/scene_name.hpp"

namespace game {

class AsyncProcessUnloadScene : public AsyncProcess {
public:
    AsyncProcessUnloadScene(SceneName sceneName, bool externalActivation, Action actionOnStart,
                            Action actionOnFinished);

    void Run() override;

    int32_t sceneIndex;
};

}  // namespace game
