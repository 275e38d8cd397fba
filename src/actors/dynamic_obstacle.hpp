#pragma once
// A free physics body that bounces off "Obstacle" geometry with a fixed force, whatever the speed
// of impact (the heart's bounce rule, without its gate or sound).
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Rigidbody;
}

namespace game {

class DynamicObstacle : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Scene-authored
    engine::Ref<engine::Rigidbody> rb;
    float bounceForce = 0;

protected:
    DynamicObstacle() = default;  // only its kinds exist in a scene
};

}  // namespace game
