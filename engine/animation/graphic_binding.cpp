#include "engine/animation/graphic_binding.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

GraphicBinding BindGraphic(GameObject& go) {
    GraphicBinding b;
    for (const auto& c : go.components()) {
        if (c->destroyRequested()) continue;
        if (auto* g = dynamic_cast<AnimatedGraphic*>(c.get())) {
            b.owner = c.get();
            b.graphic = g;
            return b;
        }
    }
    return b;
}

}  // namespace engine
