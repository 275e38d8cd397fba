#include "src/scenes/game_services.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/event_system.hpp"
#include "src/common/persistent.hpp"
#include "src/progression/data_manager.hpp"
#include "src/scenes/game_assets.hpp"
#include "src/services/ads_manager.hpp"
#include "src/services/analytics_manager.hpp"
#include "src/services/mediation_clock.hpp"

namespace game {

void CreateGameServices(engine::Scene& scene, bool outsideServices) {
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
    if (assets && outsideServices) {
        auto* ads = go->AddComponent<AdsManager>();
        ads->adsModule = &assets->adsModule;
        ads->playerConfig = &assets->playerConfigModule;
        go->AddComponent<MediationClock>()->mediation = &assets->mediation;
    }
    auto* data = go->AddComponent<DataManager>();
    data->outsideServices = outsideServices;
    if (assets) {
        analytics->playerConfig = &assets->playerConfigModule;
        data->playerConfigModule = &assets->playerConfigModule;
        data->adsModule = &assets->adsModule;
        data->modules = {&assets->playerConfigModule, &assets->playerProgression, &assets->adsModule};
    }
    go->SetActive(true);
}

}  // namespace game
