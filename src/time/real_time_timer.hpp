#pragma once
// A countdown that never reads a clock: its owner advances it with the seconds it chooses
// (scaled frame time, unscaled time, or time spent away), and it calls one action when it passes
// strictly below zero. Landing exactly on zero is not yet the end.
//
// - `src/time`: `RealTimeTimer`, `Timer`, `Converter`. Timers never read a clock; their owner
//   advances them with the time it chooses.
#include <functional>

#include "src/time/time_unit.hpp"

namespace game {

class RealTimeTimer {
public:
    using Action = std::function<void()>;

    RealTimeTimer() = default;
    RealTimeTimer(float timer, TimeUnit timeUnit, bool startWithAction, Action completedTimerAction);

    void Init(Action completedTimerAction);
    void ResetTimer();
    float GetTimerInSeconds() const;
    float GetCurrentTimer() const { return currentTimer; }
    void SetCurrentTimer(float value) { currentTimer = value; }
    float GetNormalizedTimer() const { return 1.0f - currentTimer / timerInSeconds; }
    void Update(float deltaTime);
    void StopTimer() {
        actionStopped = true;
        running = false;
    }
    void RunTimer() { running = true; }
    bool IsTimeReached() const { return timeReached; }
    bool IsRunning() const { return running; }

    // Configurable
    float timer = 0;
    TimeUnit timeUnit = TimeUnit::SECONDS;
    bool startWithAction = false;

    // Run-time
    float timerInSeconds = 0;
    float currentTimer = 0;
    Action completedTimerAction;
    bool timeReached = false;
    bool actionStopped = false;
    bool running = false;
};

}  // namespace game
