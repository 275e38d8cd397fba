/*
 * Switches gameplay time on and off, and each frame derives the step from the current setting.
 */
#include "src/time/delta_time_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"

namespace game {

engine::Event<>& DeltaTimeController::OnEnableGameplayDeltaTime() {
    // Each function's local Key is a distinct type, which keeps two events of the same Event<>
    // type apart.
    struct Key;
    return engine::PerEngine<engine::Event<>, Key>();
}

engine::Event<>& DeltaTimeController::OnDisableGameplayDeltaTime() {
    struct Key;
    return engine::PerEngine<engine::Event<>, Key>();
}

void DeltaTimeController::Update() {
    gameplayDeltaTime = updateGameplayDeltaTime ? engine::Time::deltaTime() : 0.0f;
}

void DeltaTimeController::EnableDeltaTime() {
    lastState = updateGameplayDeltaTime;
    updateGameplayDeltaTime = true;
    OnEnableGameplayDeltaTime().Raise();
}

void DeltaTimeController::DisableDeltaTime() {
    lastState = updateGameplayDeltaTime;
    updateGameplayDeltaTime = false;
    OnDisableGameplayDeltaTime().Raise();
}

void DeltaTimeController::BackToLastState() {
    // Only one earlier setting is kept: after on, then off, this turns time on, but after two
    // DisableDeltaTime calls lastState is false and time stays off.
    if (lastState)
        EnableDeltaTime();
    else
        DisableDeltaTime();
}

}  // namespace game
