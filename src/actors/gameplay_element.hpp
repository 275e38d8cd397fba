#pragma once
// Base of every level actor: learns its level controller and the tuning once at level start.
#include "engine/core/component.hpp"

namespace game {

class LevelController;
struct GameplayConfig;

class GameplayElement : public engine::Component {
public:
    virtual void Init(LevelController* controller, const GameplayConfig* config) {
        levelController = controller;
        gameplayConfig = config;
    }

protected:
    LevelController* levelController = nullptr;  // lives in the same scene as the actor
    const GameplayConfig* gameplayConfig = nullptr;
};

}  // namespace game
