#pragma once
// One run of CoinsRewardAnimation: how many coins fly and how far they burst from the centre.
#include <cstdint>

namespace game {

struct CoinsRewardAnimationConfig {
    float burstRadius =
        1;  // in the units of the effect's space: world units, or reference pixels in a UI panel
    std::int32_t numCoins = 0;
};

}  // namespace game
