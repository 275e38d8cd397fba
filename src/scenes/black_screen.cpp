/*
 * On waking, asks the scene manager for the consent scene by its index.
 */
#include "src/scenes/black_screen.hpp"

#include "engine/core/scene_manager.hpp"
#include "src/scenes/scene_name.hpp"

namespace game {

void BlackScreen::Awake() {
    engine::SceneManager::LoadScene(static_cast<int>(SceneName::COPPA));
}

}  // namespace game
