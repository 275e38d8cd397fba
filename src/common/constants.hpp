/*
 * Gives the object tags and the star count per level as shared compile-time constants.
 */
#pragma once
#include <cstdint>

namespace game {

struct Constants {
    static constexpr const char* RAIL_TAG = "Rail";
    static constexpr const char* OBSTACLE_TAG = "Obstacle";
    static constexpr const char* DEATH_TAG = "Death";
    static constexpr int32_t NUM_STARS_PER_LEVEL = 3;
};

}  // namespace game
