#pragma once
// A data manager in a running engine, with real configuration and progression modules and fakes
// for the collaborators that record what they were asked to do.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/platform/files.hpp"
#include "progression_test_support.hpp"
#include "src/progression/data_manager.hpp"
#include "src/progression/i_ads_module.hpp"
#include "src/progression/i_time_manager.hpp"
#include "src/progression/player_config_module.hpp"
#include "src/progression/player_progression.hpp"
#include "src/services/analytics_manager.hpp"

namespace game::progression_test {

using CallLog = std::vector<std::string>;

class FakeTimeManager : public ITimeManager {
public:
    explicit FakeTimeManager(CallLog& log) : log_(log) {}
    void Init() override { log_.push_back("time.Init"); }
    void OverwriteData() override { log_.push_back("time.OverwriteData"); }
    void ApplicationPause() override { log_.push_back("time.ApplicationPause"); }
    void ApplicationResume() override { log_.push_back("time.ApplicationResume"); }

private:
    CallLog& log_;
};

// Stands in for the advertising module: its default timer is 180 s, as the real one configures.
class FakeAdsModule : public Module, public IAdsModule {
public:
    explicit FakeAdsModule(CallLog& log) : log_(log) {}
    void SetDefaultData(GameState& state) override {
        Module::SetDefaultData(state);
        state.adsModuleSG.currentTimerInterstitials = 180.0f;
        log_.push_back("ads.SetDefaultData");
    }
    void Init() override { log_.push_back("ads.Init"); }
    void OverwriteData() override {
        timer = savedGame->adsModuleSG.currentTimerInterstitials;
        log_.push_back("ads.OverwriteData");
    }
    void UpdateSavedGame() override {
        savedGame->adsModuleSG.currentTimerInterstitials = timer;
        log_.push_back("ads.UpdateSavedGame");
    }
    void RegisterToOnShowingAd(std::function<void()> onShowingAd) override {
        showingAd = std::move(onShowingAd);
    }
    void AddTime(float) override {}
    void InitAdsServices() override {
        log_.push_back("ads.InitAdsServices");
        saveExistedAtServiceStart = engine::Files::Exists(DataManager::StateFilePath());
    }

    float timer = 0;
    std::function<void()> showingAd;
    bool saveExistedAtServiceStart = false;

private:
    CallLog& log_;
};

struct StartedGame {
    explicit StartedGame(int levels = 5) : database(MakeDatabase(levels)), time(log), ads(log) {
        progression.levelDatabase = &database;
    }

    // Builds the scene and runs the data manager's start-up; again for a restart in the same
    // folder. `configModule` replaces the plain configuration module.
    void Start(PlayerConfigModule* configModule = nullptr) {
        PlayerConfigModule* cfg = configModule ? configModule : &config;
        harness.reset();  // a restart: the old engine goes before the new one exists
        harness = std::make_unique<engine::TestHarness>();
        harness->engine().catalogue().Register(0, "data", [this, cfg](engine::Scene& scene) {
            analytics = scene.CreateGameObject("Analytics")->AddComponent<AnalyticsManager>();
            analytics->playerConfig = cfg;
            data = scene.CreateGameObject("DataManager")->AddComponent<DataManager>();
            data->playerConfigModule = cfg;
            data->adsModule = &ads;
            data->timeManager = &time;
            data->modules = {cfg, &progression, &ads};
        });
        harness->engine().LoadSceneImmediately(0);
    }

    const LevelData& Level(int number) const { return database.GetLevelByNumber(number); }

    TempDataFolder folder;
    LevelDatabase database;
    CallLog log;
    FakeTimeManager time;
    FakeAdsModule ads;
    PlayerConfigModule config;
    PlayerProgression progression;
    std::unique_ptr<engine::TestHarness> harness;
    DataManager* data = nullptr;
    AnalyticsManager* analytics = nullptr;
};

}  // namespace game::progression_test
