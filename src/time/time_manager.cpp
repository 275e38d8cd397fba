/*
 * Takes one network time at start-up and afterwards moves it on by the real-time clock. Init must
 * come before OverwriteData, which compares that time with the saved one and credits the
 * difference to the ads module. Pause and resume share markTimeSinceStartup, and Update passes on
 * frame time and refreshes the saved ticks.
 */
#include "src/time/time_manager.hpp"

#include "engine/core/time.hpp"
#include "src/progression/data_manager.hpp"
#include "src/progression/game_state.hpp"
#include "src/progression/i_ads_module.hpp"

namespace game {

void TimeManager::Init() {
    if (DataManager* data = dataManager.get()) savedGame = data->savedGame.get();
    // The first frames after the blocking start-up advance no scaled game time.
    SetTimeScale(0);
    RunAfterFrames(STARTUP_PAUSED_FRAMES, [] { SetTimeScale(1); });

    internetTimeUtility = std::make_unique<InternetTimeUtility>();
    internetTimeUtility->ntpServers = ntpServers;
    internetTimeUtility->port = ntpPort;
    internetTimeUtility->timeoutMilliseconds = ntpTimeoutMilliseconds;
    internetTimeUtility->Init();

    markTimeSinceStartup = engine::Time::realtimeSinceStartup();
    lastDateTime = internetTimeUtility->GetNetworkTime();
    internetAvailable = lastDateTime > DateTime::MinValue();
    initialized_ = true;
}

// Unless both times are known the elapsed time is 0. With a network time 600 seconds after the
// saved one, the ads module gets 600.
void TimeManager::OverwriteData() {
    DateTime saved = DateTime::MinValue();
    if (savedGame && savedGame->timeManagerSG.lastDateTimeTicks >= 1)
        saved = DateTime{savedGame->timeManagerSG.lastDateTimeTicks};
    float elapsed = 0;
    // Negative when the saved time lies in the future.
    if (lastDateTime > DateTime::MinValue() && saved > DateTime::MinValue())
        elapsed = static_cast<float>(lastDateTime.SecondsSince(saved));
    ApplyElapsedTime(elapsed);
}

// With the mark at 10, a pause at 70 adds 60 seconds; a resume at 100 credits 30 to the ads
// module, and a pause at 130 adds 60 more. The save is updated after the addition so that it holds
// the new time.
void TimeManager::ApplicationPause() {
    const float now = engine::Time::realtimeSinceStartup();
    lastDateTime = lastDateTime.AddSeconds(now - markTimeSinceStartup);
    UpdateGameState();
    markTimeSinceStartup = now;
}

void TimeManager::ApplicationResume() {
    // The mark stays: the next pause adds the whole time since the previous pause.
    ApplyElapsedTime(engine::Time::realtimeSinceStartup() - markTimeSinceStartup);
}

void TimeManager::ApplyElapsedTime(float elapsedTime) {
    if (adsModule) adsModule->AddTime(elapsedTime);
}

void TimeManager::UpdateGameState() {
    if (!savedGame) return;
    // Without a network time 0 is stored, which OverwriteData takes as no saved time, since it
    // accepts only ticks of 1 or more.
    savedGame->timeManagerSG.lastDateTimeTicks = internetAvailable ? lastDateTime.ticks : 0;
}

void TimeManager::SetTimeScale(float timeScale) {
    engine::Time::SetTimeScale(timeScale);
}

void TimeManager::Update() {
    if (!initialized_) return;
    const float frameTime = engine::Time::deltaTime();
    if (adsModule) adsModule->AddTime(frameTime);
    gameplayDeltaTime_ = updateGameplayDeltaTime ? frameTime : 0;
    UpdateGameState();
}

}  // namespace game
