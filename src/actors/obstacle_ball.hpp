#pragma once
// A bouncing ball: it may fall at any speed but never rises faster than maxVerticalSpeed.
#include "src/actors/dynamic_obstacle.hpp"

namespace game {

class ObstacleBall : public DynamicObstacle {
public:
    void Update() override;

    // Scene-authored
    float maxVerticalSpeed = 0;  // units per second
};

}  // namespace game
