#pragma once
// An endless stream of falling fragments: each moves along the obstacle's down axis and reappears
// at the respawn point once it drops strictly below the limit.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "src/actors/abstract_obstacle.hpp"
#include "src/common/geometry.hpp"

namespace game {

class MovableObstacle : public AbstractObstacle {
public:
    // Gives the fragments their velocity; until then they stand still.
    void Init() override;
    // Moves every fragment by velocityVec × deltaTime (local positions), respawning those below limits.y.
    void UpdateFragments(float deltaTime);
    void Update() override;

    // Scene-authored
    std::vector<engine::Ref<engine::GameObject>> fragments;
    float speed = 0;  // units per second
    Vector2 limits;   // only y is used: local height below which a fragment respawns
    engine::Ref<engine::GameObject> respawnPos;

    // Run-time
    Vector3 velocityVec;
};

}  // namespace game
