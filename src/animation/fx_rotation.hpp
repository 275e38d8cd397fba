#pragma once
// Spins its object about its own forward (z) axis at `speed` degrees per second of scaled game
// time (a waiting spinner). The one effect that advances itself.
#include "engine/core/component.hpp"

namespace game {

class FX_Rotation : public engine::Component {
public:
    float speed = 0;  // degrees per second

    void Update() override;
};

}  // namespace game
