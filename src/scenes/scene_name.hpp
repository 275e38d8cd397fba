#pragma once
#include <cstdint>

namespace game {

// The fixed scenes; each value is the scene's build index. Level scenes follow from 6 upward.
enum class SceneName : int32_t {
    SPLASH = 0,
    COPPA = 1,
    ZERO_START = 2,
    BRIDGE_SCENE = 3,
    LOADING = 4,
    MAIN_MENU = 5,
};

}  // namespace game
