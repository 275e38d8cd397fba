/*
 * Each Update adds to the angle already there, without wrapping it to 0..360.
 */
#include "src/animation/fx_rotation.hpp"

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace game {

void FX_Rotation::Update() {
    transform().localEulerAngles.z += speed * engine::Time::deltaTime();
}

}  // namespace game
