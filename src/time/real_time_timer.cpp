/*
 * Counts a configured duration down in seconds and runs an action at the end. Init stores the
 * action and rewinds, RunTimer lets Update count, and timeReached then blocks further counting
 * until ResetTimer, which leaves the timer idle.
 */
#include "src/time/real_time_timer.hpp"

#include "src/time/converter.hpp"

namespace game {

RealTimeTimer::RealTimeTimer(float timer_, TimeUnit timeUnit_, bool startWithAction_, Action action)
    : timer(timer_), timeUnit(timeUnit_), startWithAction(startWithAction_) {
    Init(std::move(action));
}

void RealTimeTimer::Init(Action action) {
    completedTimerAction = std::move(action);
    // Runs before the rewind, so a RunTimer call made by the action is undone by ResetTimer; start
    // the timer after Init.
    if (startWithAction && completedTimerAction) completedTimerAction();
    ResetTimer();
}

void RealTimeTimer::ResetTimer() {
    timerInSeconds = currentTimer = GetTimerInSeconds();
    timeReached = false;
    actionStopped = false;
    running = false;
}

float RealTimeTimer::GetTimerInSeconds() const {
    switch (timeUnit) {
        case TimeUnit::DAYS:
            return Converter::FromDaysToSecondsFactor(timer);
        case TimeUnit::HOURS:
            return Converter::FromHoursToSeconds(timer);
        case TimeUnit::MINUTES:
            return Converter::FromMinutesToSeconds(timer);
        default:
            return timer;
    }
}

void RealTimeTimer::Update(float deltaTime) {
    if (!running || timeReached) return;
    currentTimer -= deltaTime;
    if (currentTimer < 0) {
        // Set before the action runs, so an action that calls ResetTimer and RunTimer starts a
        // countdown that is not overwritten here.
        timeReached = true;
        currentTimer = 0;
        if (completedTimerAction && !actionStopped) completedTimerAction();
    }
}

}  // namespace game
