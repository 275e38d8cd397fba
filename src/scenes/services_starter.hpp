#pragma once
// Activates an object one frame after its own start: the first frame is drawn and presented
// before that object's start-up, which may block for seconds, runs.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class GameObject;
}

namespace game {

class ServicesStarter : public engine::Component {
public:
    engine::Ref<engine::GameObject> services;
    void Start() override;
};

}  // namespace game
