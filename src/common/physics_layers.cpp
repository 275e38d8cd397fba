#include "src/common/physics_layers.hpp"

#include "engine/physics/physics.hpp"
#include "src/common/layers.hpp"

namespace game {

void ConfigurePhysicsLayers() {
    // No-drawing zones are there for strokes' ray casts only: nothing collides with them.
    for (int layer = 0; layer < 32; ++layer)
        engine::Physics::IgnoreLayerCollision(Layers::NO_DRAW_ZONE, layer);
    // Goals, stars, planes, breakers and building triggers are entered by hearts alone.
    for (int layer = 0; layer < 32; ++layer)
        if (layer != Layers::HEART) engine::Physics::IgnoreLayerCollision(Layers::HEART_TRIGGER, layer);
}

}  // namespace game
