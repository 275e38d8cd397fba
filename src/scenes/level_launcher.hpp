#pragma once
// Loads a level scene additively and enters gameplay when the load completes, as level selection
// does; used to start straight in a level. Removes itself when done.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/scene_manager.hpp"

namespace game {

class GameController;

class LevelLauncher : public engine::Component {
public:
    int sceneIndex = -1;
    engine::Ref<GameController> gameController;

    void Start() override;

private:
    std::shared_ptr<engine::AsyncOperation> load;
    engine::Connection loaded;
};

}  // namespace game
