#pragma once
// The game's configuration assets, which exist for the whole run: the save-backed modules, the
// advert mediation, the gameplay tuning and the level database. Lives on a persistent object created at boot;
// scene builders wire references to its members.
#include <functional>

#include "engine/core/component.hpp"
#include "src/level/data/gameplay_config.hpp"
#include "src/progression/player_config_module.hpp"
#include "src/progression/player_progression.hpp"
#include "src/services/ads_module.hpp"
#include "src/services/local_provider_mediation.hpp"

namespace game {

class LevelDatabase;

class GameAssets : public engine::Component {
public:
    // Creates the persistent object holding the assets (once per engine).
    static GameAssets& Create(const LevelDatabase& database);
    // The assets of the running engine, or null before Create.
    static GameAssets* Find();

    const LevelDatabase* levelDatabase = nullptr;
    GameplayConfig gameplayConfig;
    PlayerConfigModule playerConfigModule;
    PlayerProgression playerProgression;
    // The time manager asks the internet time servers of the settings at start-up. Only the
    // executable's normal start sets it: developer runs and tests stay off the network.
    bool askInternetTime = false;
    // The number of the level on screen, 0 in the menus: gameplay sits floors above, so the
    // composition root sets this (house adverts never name the level being played).
    std::function<int()> levelOnScreen;
    LocalProviderMediation mediation;
    AdsModule adsModule;
};

}  // namespace game
