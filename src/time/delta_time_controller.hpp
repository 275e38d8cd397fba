#pragma once
// Keeps a gameplay time step that reads 0 while gameplay time is switched off. The switches are
// parameterless so that scenes can bind them to controls or animation events; sprite animations
// play their sounds only while this component is enabled.
//
// - `DeltaTimeController`: the gameplay time step (scaled frame time while switched on, else 0),
//   the switches and their events; sprite animations sound only while it is enabled.
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace game {

class DeltaTimeController : public engine::Component {
public:
    // Raised on every switch, even when the setting does not change.
    static engine::Event<>& OnEnableGameplayDeltaTime();
    static engine::Event<>& OnDisableGameplayDeltaTime();

    void Update() override;

    void EnableDeltaTime();
    void DisableDeltaTime();
    // Returns to the setting before the most recent switch (which itself counts as a switch).
    void BackToLastState();

    float gameplayDeltaTime = 0;          // seconds; follows a switch at the next frame
    bool updateGameplayDeltaTime = true;  // authored start value
    bool lastState = false;
};

}  // namespace game
