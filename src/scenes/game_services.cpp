#include "src/scenes/game_services.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/event_system.hpp"
#include "src/common/persistent.hpp"
#include "src/progression/data_manager.hpp"
#include "src/scenes/game_assets.hpp"
#include "src/services/analytics_manager.hpp"

namespace game {

void CreateGameServices(engine::Scene& scene) {
    GameAssets* assets = GameAssets::Find();

    auto* events = scene.CreateGameObject("EventSystem");
    events->AddComponent<Persistent>();
    events->AddComponent<engine::EventSystem>();

    // Wired before it wakes: in the persistent scene components wake as they are added, and the
    // data manager's whole start-up runs in its Awake.
    auto* go = scene.CreateGameObject("DataManager");
    go->SetActive(false);
    go->AddComponent<Persistent>();
    auto* analytics = go->AddComponent<AnalyticsManager>();
    auto* data = go->AddComponent<DataManager>();
    if (assets) {
        analytics->playerConfig = &assets->playerConfigModule;
        data->playerConfigModule = &assets->playerConfigModule;
        data->modules = {&assets->playerConfigModule, &assets->playerProgression};
    }
    go->SetActive(true);
}

}  // namespace game
