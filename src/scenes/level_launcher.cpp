#include "src/scenes/level_launcher.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/object_api.hpp"
#include "src/common/singleton.hpp"
#include "src/ui/screens_controller.hpp"

namespace game {

// Runs after the menu's screens have set themselves up (they start in the frame before).
void LevelLauncher::Start() {
    if (auto* screens = Singleton<ScreensController>::instance(); screens && level)
        screens->GoToGameplay(*level);
    engine::Destroy(gameObject());
}

}  // namespace game
