#pragma once
// Seeded random numbers, so headless runs repeat exactly. Each engine has its own generator.
#include <cstdint>
#include <random>

#include "engine/core/math.hpp"

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // 0..1
    static Vector3 insideUnitSphere();

private:
    static std::mt19937& Gen();
};

}  // namespace engine
