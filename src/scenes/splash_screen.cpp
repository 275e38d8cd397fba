#include "src/scenes/splash_screen.hpp"

#include <cstring>
#include <string>

#include "engine/platform/preferences.hpp"
#include "engine/platform/storage_notices.hpp"
#include "src/common/singleton.hpp"
#include "src/progression/player_config_module.hpp"
#include "src/scenes/scene_loader.hpp"

namespace game {

namespace {

// The stored consent is all the preferences hold: without them the pop-up comes back every start.
void ReportUnreadablePreferences() {
    const int error = engine::Preferences::UnreadableError();
    if (error == 0) return;
    const std::string path = engine::Preferences::Path();
    engine::StorageNotices::Report(
        engine::Preferences::FILE_NAME,
        std::string(engine::Preferences::FILE_NAME) + " cannot be read: consent will be asked again",
        path + " cannot be read (" + std::strerror(error) + "); left as it is, consent will be asked again");
}

}  // namespace

void SplashScreen::Start() {
    // The loader outlives this scene, which the first batch unloads; the continuation asks for it
    // again rather than keeping this component.
    if (auto* loader = Singleton<SceneLoader>::instance())
        loader->LoadLoadingScreen([] {
            if (auto* l = Singleton<SceneLoader>::instance()) {
                ReportUnreadablePreferences();
                if (engine::Preferences::GetInt(PlayerConfigModule::KEY_COPPA_ACCEPTED, 0) <= 0)
                    l->GoToCOPPA();
                else
                    l->GoToMainMenuFromSplash(false);
            }
        });
}

}  // namespace game
