/*
 * Builds the one persistent object that holds the game's configuration and wires its members to
 * each other: the progression to the level database, the mediation to the settings, the ads module
 * to the mediation.
 */
#include "src/services/game_assets.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "src/common/game_settings.hpp"
#include "src/level/data/level_database.hpp"
#include "src/services/house_ads.hpp"

namespace game {

GameAssets& GameAssets::Create(const LevelDatabase& database) {
    // A second call returns the first object unchanged and ignores the database passed to it.
    if (GameAssets* existing = Find()) return *existing;
    auto* go = engine::Engine::Current().persistentScene().CreateGameObject("GameAssets");
    auto* assets = go->AddComponent<GameAssets>();
    assets->levelDatabase = &database;
    assets->playerProgression.levelDatabase = &database;

    const GameSettings& settings = GameSettings::Get();
    assets->mediation.publisherID = settings.adsPublisherId;
    assets->mediation.providerSettings = settings.adsProvider;
    // Evaluated at each call, so levelOnScreen may be set after Create; until then 0 stands for no
    // level.
    assets->mediation.houseAds = [assets] {
        const int onScreen = assets->levelOnScreen ? assets->levelOnScreen() : 0;
        return HouseAds(assets->playerProgression, *assets->levelDatabase, onScreen);
    };
    assets->adsModule.mediationService = &assets->mediation;
    assets->adsModule.currentTimer.timer = settings.interstitialIntervalSeconds;
    assets->adsModule.currentTimer.timeUnit = TimeUnit::SECONDS;
    return *assets;
}

GameAssets* GameAssets::Find() {
    return engine::Engine::Current().FindObjectOfType<GameAssets>();
}

}  // namespace game
