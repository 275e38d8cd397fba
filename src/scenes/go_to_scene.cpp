/*
 * Forwards a control's scene index unchanged to the scene manager.
 */
#include "src/scenes/go_to_scene.hpp"

#include "engine/core/scene_manager.hpp"

namespace game {

void GoToScene::GoTo(int sceneIndex) {
    engine::SceneManager::LoadScene(sceneIndex);
}

}  // namespace game
