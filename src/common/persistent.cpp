/*
 * Climbs from its own object to the topmost ancestor and passes that root to DontDestroyOnLoad on
 * waking.
 */
#include "src/common/persistent.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"

namespace game {

void Persistent::Awake() {
    engine::GameObject* root = &gameObject();
    while (root->transform().parent()) root = &root->transform().parent()->gameObject();
    engine::SceneManager::DontDestroyOnLoad(*root);
}

}  // namespace game
