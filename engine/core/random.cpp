/*
 * Draws repeatable random numbers for the current engine. Gen finds that engine's generator and
 * the other methods draw from it, directly or through Range, so the order of calls decides which
 * numbers each caller receives.
 */
#include "engine/core/random.hpp"

#include "engine/core/engine.hpp"

namespace engine {

std::mt19937& Random::Gen() {
    // One sequence per engine: a seed or draws in one engine never shift another's.
    struct Generator {
        std::mt19937 gen{12345u};
    };
    return PerEngine<Generator>().gen;
}
void Random::InitState(uint32_t seed) {
    Gen().seed(seed);
}
int Random::Range(int lo, int hi) {
    // An empty or reversed range returns lo without drawing, so the sequence does not advance.
    if (hi <= lo) return lo;
    // The distribution includes both ends, hence hi - 1: Range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(lo, hi - 1)(Gen());
}
float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(Gen());
}
float Random::value() {
    return Range(0.0f, 1.0f);
}
Vector3 Random::insideUnitSphere() {
    for (;;) {
        // Braces evaluate x, y and z in that order, which keeps seeded runs repeatable. Points of
        // the cube outside the sphere are drawn again, so one call may use more than three draws.
        Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.SqrMagnitude() <= 1.0f) return v;
    }
}

}  // namespace engine
