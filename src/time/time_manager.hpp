#pragma once
// Keeps the advertising timer counting in real time (every frame's time, and the time spent in
// the background), holds the time scale at 0 for the first frames, and keeps the internet
// date-time obtained at start-up advancing with the real-time clock, stored in the save so the
// next run can tell how long the game was closed.
//
// - `src/time`: `TimeManager` (on the data manager's object, the `ITimeManager` it calls) holds the
//   time scale at 0 for the four frames after its `Init`, feeds every frame's scaled time and the
//   time away on resume into the ads module (`IAdsModule::AddTime`), and keeps the internet
//   `DateTime` (ticks of 100 ns since 0001-01-01; tick 0 is "none") advancing with
//   `realtimeSinceStartup` at every pause, in `lastDateTimeTicks` of the save (0 while offline).
//   `InternetTimeUtility` makes four attempts over the servers, no pause between them, each one
//   exchange: a deadline-bounded lookup (`engine::NameResolver`: `getaddrinfo_a` abandoned at the
//   time-out; a numeric address is taken directly; the first IPv4 address), a connected
//   `engine::UdpSocket` with send and receive time-outs, the 48-byte client request (0x1B), and the
//   transmit timestamp read as era 0 (1900) with whole milliseconds. A reply counts only if it is
//   at least 48 bytes, in server mode, with a non-zero stratum (0 is also a kiss-of-death) and a
//   transmit time; anything else fails the attempt like a time-out. Servers, port and time-out are
//   settings (`ntp.servers`, `ntp.port`, `ntp.timeoutMilliseconds` 500), used only when
//   `GameAssets::askInternetTime` is set: the executable's normal start sets it unless
//   `--offline`; `--level`, the replay tools, `--validate-levels` and tests never ask. Worst case
//   with every server silent: four receive time-outs (2 s; 4 s when names resolve no faster than
//   their deadline), behind the drawn splash. Tests: tests/game/time (chronyd on 127.0.0.1 with a
//   configuration of its own, `-u root` as root, `-U` otherwise; a scripted responder on loopback
//   for short, zeroed, kiss-of-death, client-mode and missing replies; five responders on
//   127.0.0.1–5 for the attempt order).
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
