#pragma once
// A plane from a thrower's pool: flies straight until it leaves its limits (then it goes back to
// the pool, inactive) and pushes every heart whose collider enters it.
#include "engine/core/component.hpp"
#include "src/common/geometry.hpp"

namespace game {

class PaperPlane : public engine::Component {
public:
    // Positions are the plane's local coordinates; the plane is activated.
    void Init(Vector3 velocityDir_, float speed, Vector2 horizontalLimits_, Vector2 verticalLimits_,
              Vector3 initialPosition, float heartForce_);
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Run-time, set by Init
    Vector3 velocityDir;
    Vector3 velocity;          // units per second
    Vector2 horizontalLimits;  // minimum x, maximum x
    Vector2 verticalLimits;    // minimum y, maximum y
    float heartForce = 0;
};

}  // namespace game
