#pragma once
// A volume that kicks its heart sideways whenever anything enters it: towards the breaker's left,
// or its right when the breaker is mirrored (negative x scale).
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class HeartController;

class HeartBreaker : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    // Scene-authored
    engine::Ref<HeartController> heartController;
    float force = 0;
};

}  // namespace game
