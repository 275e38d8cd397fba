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

    auto* go = scene.CreateGameObject("DataManager");
    go->AddComponent<Persistent>();
    auto* analytics = go->AddComponent<AnalyticsManager>();
    auto* data = go->AddComponent<DataManager>();
    if (assets) {
        analytics->playerConfig = &assets->playerConfigModule;
        data->playerConfigModule = &assets->playerConfigModule;
        data->modules = {&assets->playerConfigModule, &assets->playerProgression};
    }
}

}  // namespace game
