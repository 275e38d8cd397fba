#pragma once
#include "engine/core/component.hpp"

namespace engine {
class Camera;
}

namespace game {

class RailObject;

// Turns pointer strokes into rails.
class Draw : public engine::Component {
public:
    virtual void Init(engine::Camera* camera, float timeToLineOut_) {
        levelCamera = camera;
        timeToLineOut = timeToLineOut_;
    }
    virtual void EnableDraw() { drawEnabled = true; }
    virtual void Restart() {}
    virtual void CreatePreDrawnLine(RailObject*) {}

    bool drawEnabled = false;
    bool touching = false;
    engine::Camera* levelCamera = nullptr;
    float timeToLineOut = 0;
};

}  // namespace game
