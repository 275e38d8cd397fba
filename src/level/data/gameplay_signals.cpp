/*
 * Looks up the level events and the developer switches per engine, so raisers and subscribers
 * share an event without knowing each other.
 */
#include "src/level/data/gameplay_signals.hpp"

#include "engine/core/engine.hpp"
#include "src/common/implementer.hpp"

namespace game {

engine::Event<>& GameplaySignals::OnLevelRestarted() {
    // The event type is the same in each function; this local Key, a distinct type per function,
    // tells them apart.
    struct Key;
    return engine::PerEngine<engine::Event<>, Key>();
}
engine::Event<>& GameplaySignals::OnNextLevel() {
    struct Key;
    return engine::PerEngine<engine::Event<>, Key>();
}
engine::Event<>& GameplaySignals::OnLevelPassed() {
    struct Key;
    return engine::PerEngine<engine::Event<>, Key>();
}

engine::Event<>& GameplaySignals::OnLevelStarted() {
    struct Key;
    return engine::PerEngine<engine::Event<>, Key>();
}
engine::Event<>& GameplaySignals::OnLevelWon() {
    struct Key;
    return engine::PerEngine<engine::Event<>, Key>();
}

const GameplaySwitches* GameplaySwitches::Current() {
    return Implementer<GameplaySwitches>::instance();
}

}  // namespace game
