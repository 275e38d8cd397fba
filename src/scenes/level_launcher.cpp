#include "src/scenes/level_launcher.hpp"

#include "engine/core/object_api.hpp"
#include "src/level/game_controller.hpp"

namespace game {

// Gameplay is entered from the completion callback, before the level's controllers start, so
// that they find the game controller active when they register.
void LevelLauncher::Start() {
    load = engine::SceneManager::LoadSceneAsync(sceneIndex);
    loaded = load->completed.Add([this](engine::AsyncOperation&) {
        if (GameController* gc = gameController.get()) gc->InitGameplay();
        engine::Destroy(gameObject());
    });
}

}  // namespace game
