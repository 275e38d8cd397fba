#pragma once
// Keeps the advertising timer counting in real time (every frame's time, and the time spent in
// the background), holds the time scale at 0 for the first frames, and keeps the internet
// date-time obtained at start-up advancing with the real-time clock, stored in the save so the
// next run can tell how long the game was closed.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "src/progression/i_time_manager.hpp"
#include "src/time/date_time.hpp"
#include "src/time/internet_time_utility.hpp"

namespace game {

class DataManager;
class GameState;
class IAdsModule;

class TimeManager : public engine::Component, public ITimeManager {
public:
    static constexpr const char* TAG = "TimeManager";
    static constexpr int STARTUP_PAUSED_FRAMES = 4;

    // Configured.
    engine::Ref<DataManager> dataManager;
    IAdsModule* adsModule = nullptr;  // outlives the time manager; absent: time goes nowhere
    bool updateGameplayDeltaTime = false;
    // The servers asked at start-up (empty: none, as in developer runs and tests), their port and
    // the time-out of each step of an exchange.
    std::vector<std::string> ntpServers;
    uint16_t ntpPort = 123;
    int ntpTimeoutMilliseconds = 500;

    // Run-time.
    GameState* savedGame = nullptr;
    std::unique_ptr<InternetTimeUtility> internetTimeUtility;
    DateTime lastDateTime;
    float markTimeSinceStartup = 0;
    bool internetAvailable = false;

    bool initialized() const { return initialized_; }
    float gameplayDeltaTime() const { return gameplayDeltaTime_; }

    // Blocks while it asks for internet time.
    void Init() override;
    void OverwriteData() override;
    void ApplicationPause() override;
    void ApplicationResume() override;
    void ApplyElapsedTime(float elapsedTime);
    void UpdateGameState();
    bool IsInternetAvailable() const { return internetAvailable; }
    static void SetTimeScale(float timeScale);

    void Update() override;

private:
    bool initialized_ = false;
    float gameplayDeltaTime_ = 0;
};

}  // namespace game
