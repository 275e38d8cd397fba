#pragma once
// What gameplay announces to the floors below it (drawing, effects): the level's turning
// points and the developer switches. The game controller raises the events and owns the switches;
// lower pieces subscribe and read here without knowing it.
#include "engine/core/event.hpp"

namespace game {

struct GameplaySignals {
    static engine::Event<>& OnLevelRestarted();
    static engine::Event<>& OnNextLevel();
    static engine::Event<>& OnLevelPassed();
    // A level registered and is now the one on screen.
    static engine::Event<>& OnLevelStarted();
    // A win was recorded (before its delay and the win screen).
    static engine::Event<>& OnLevelWon();
};

class GameplaySwitches {
public:
    virtual ~GameplaySwitches() = default;
    // The switches of the running engine's game controller, or null when there is none.
    static const GameplaySwitches* Current();

    bool testingLevel = false;  // developer switch: a win restarts the level at once
    bool testingLines = false;  // developer switch: rails never fade and survive restarts
    bool notRestart = false;    // developer switch: a failed level stays failed
};

}  // namespace game
