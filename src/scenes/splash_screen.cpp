#include "src/scenes/splash_screen.hpp"

#include "engine/platform/preferences.hpp"
#include "src/common/singleton.hpp"
#include "src/progression/player_config_module.hpp"
#include "src/scenes/scene_loader.hpp"

namespace game {

void SplashScreen::Start() {
    // The loader outlives this scene, which the first batch unloads; the continuation asks for it
    // again rather than keeping this component.
    if (auto* loader = Singleton<SceneLoader>::instance())
        loader->LoadLoadingScreen([] {
            if (auto* l = Singleton<SceneLoader>::instance()) {
                if (engine::Preferences::GetInt(PlayerConfigModule::KEY_COPPA_ACCEPTED, 0) <= 0)
                    l->GoToCOPPA();
                else
                    l->GoToMainMenuFromSplash(false);
            }
        });
}

}  // namespace game
