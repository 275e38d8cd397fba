#pragma once
// - Tuning (src/level/data/gameplay_config.hpp): `initialForce` 85 (6 u/s: an arc about 3.7 units long
//   and 0.9 high at 45°), `bounceForce` 50 (3.5 u/s off an obstacle), `speed` 4 u/s on rails.
#include "src/common/geometry.hpp"

namespace game {

// Gameplay tuning shared by every level. The tuning screen may change it while the game runs.
struct GameplayConfig {
    Color goodHeartColor{1.0f, 0.35f, 0.45f, 1};
    Color badHeartColor{0.45f, 0.2f, 0.6f, 1};
    Color badCharacterColor{0.45f, 0.2f, 0.6f, 1};  // carried for designers, read by nothing
    float initialForce = 85;     // force of a heart's launch: 6 u/s, an arc of about 3.7 units at 45 degrees
    float bounceForce = 50;      // force of a bounce off an obstacle: 3.5 u/s away from it
    float speed = 4;             // units per second along a rail
    float maxSpeedHeart = 8;     // per-axis speed above which a heart off the rails is slowed
    float gravity = 9.81f;       // units per second squared, pointing down
    float timeToLineOut = 2.5f;  // seconds a rail lasts after a heart first touches it
    float deceleration = 20;     // units per second squared taken off an over-limit speed
};

}  // namespace game
