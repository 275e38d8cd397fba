/*
 * Builds the run-long service objects and connects them before any of them wakes. The services
 * share one inactive object, and their references to each other and to the modules in GameAssets
 * are set while it sleeps. Activation comes last, either here or through a ServicesStarter.
 * Without GameAssets the components are still created, but they get no modules, adverts or time
 * servers.
 */
#include "src/scenes/game_services.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/sdk/games_service.hpp"
#include "engine/ui/event_system.hpp"
#include "src/common/game_settings.hpp"
#include "src/common/persistent.hpp"
#include "src/progression/data_manager.hpp"
#include "src/scenes/services_starter.hpp"
#include "src/services/ads_manager.hpp"
#include "src/services/analytics_manager.hpp"
#include "src/services/game_assets.hpp"
#include "src/services/games_services.hpp"
#include "src/services/house_ads_refresher.hpp"
#include "src/services/mediation_clock.hpp"
#include "src/services/social_manager.hpp"
#include "src/time/time_manager.hpp"
#include "src/ui/storage_notice_ui.hpp"

namespace game {

void CreateGameServices(engine::Scene& scene, ServicesOptions options) {
    GameAssets* assets = GameAssets::Find();

    // Up before the data manager's start-up finds that progress cannot be saved.
    BuildStorageNotice(scene);

    auto* events = scene.CreateGameObject("EventSystem");
    events->AddComponent<Persistent>();
    events->AddComponent<engine::EventSystem>();

    // Wired before it wakes: in the persistent scene components wake as they are added, and the
    // data manager's whole start-up runs in its Awake (so it comes last).
    auto* go = scene.CreateGameObject("DataManager");
    go->SetActive(false);
    go->AddComponent<Persistent>();
    auto* analytics = go->AddComponent<AnalyticsManager>();
    // Developer runs, and runs without assets, get none of these three components, so the code
    // below must not count on them.
    if (assets && options.outsideServices) {
        auto* ads = go->AddComponent<AdsManager>();
        ads->adsModule = &assets->adsModule;
        ads->playerConfig = &assets->playerConfigModule;
        go->AddComponent<MediationClock>()->mediation = &assets->mediation;
        go->AddComponent<HouseAdsRefresher>()->mediation = &assets->mediation;
    }
    auto* provider = go->AddComponent<engine::LocalGamesService>();
    auto* games = go->AddComponent<GamesServices>();
    auto* social = go->AddComponent<SocialManager>();
    auto* time = go->AddComponent<TimeManager>();
    auto* data = go->AddComponent<DataManager>();
    data->outsideServices = options.outsideServices;
    games->gamesService.Reset(provider);
    games->starsLeaderboardID = GameSettings::Get().starsLeaderboardId;
    social->gamesServices.Reset(games);
    time->dataManager.Reset(data);
    // A plain pointer, unlike the Ref in the other direction; both components sit on the same
    // object.
    data->timeManager = time;
    if (assets) {
        analytics->playerConfig = &assets->playerConfigModule;
        games->playerConfigModule = &assets->playerConfigModule;
        social->playerConfigModule = &assets->playerConfigModule;
        data->playerConfigModule = &assets->playerConfigModule;
        data->adsModule = &assets->adsModule;
        data->modules = {&assets->playerConfigModule, &assets->playerProgression, &assets->adsModule};
        // When this is off, the time manager keeps its own defaults for the servers, port and
        // timeout.
        if (assets->askInternetTime) {
            const GameSettings& settings = GameSettings::Get();
            time->ntpServers = settings.ntpServers;
            // The cast keeps the low 16 bits, so the setting has to lie within 0 to 65535: 65659
            // would turn into 123.
            time->ntpPort = static_cast<uint16_t>(settings.ntpPort);
            time->ntpTimeoutMilliseconds = settings.ntpTimeoutMilliseconds;
        }
    }
    // Has to follow the assets block, which is where data->adsModule is set.
    time->adsModule = data->adsModule;  // the ads module's timer takes all elapsed time

    if (!options.afterFirstFrame) {
        go->SetActive(true);
        return;
    }
    // The starter needs an object of its own, because go stays inactive until the starter wakes
    // it.
    auto* starter = scene.CreateGameObject("ServicesStarter")->AddComponent<ServicesStarter>();
    starter->services.Reset(go);
}

}  // namespace game
