#pragma once
// Base of every level actor: learns its level controller and the tuning once at level start.
#include "engine/core/component.hpp"
#include "src/actors/level_outcomes.hpp"

namespace game {

struct GameplayConfig;

class GameplayElement : public engine::Component {
public:
    virtual void Init(ILevelOutcomes* levelController_, const GameplayConfig* gameplayConfig_) {
        levelController = levelController_;
        gameplayConfig = gameplayConfig_;
    }

protected:
    // Both live with the level scene, as the actor does; null until Init (actors then report nothing).
    ILevelOutcomes* levelController = nullptr;
    const GameplayConfig* gameplayConfig = nullptr;
};

}  // namespace game
