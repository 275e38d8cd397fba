#pragma once
// Launches a plane from its pool every timeToThrow + waitTime seconds, along its own right axis.
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "src/common/geometry.hpp"
#include "src/time/real_time_timer.hpp"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class PaperPlane;

class PaperPlaneThrower : public engine::Component {
public:
    enum class State : int32_t { READY_TO_LAUNCH = 0, THROWING = 1 };

    void Start() override;
    void Update() override;

    // Scene-authored
    engine::Ref<engine::Animator> animatorController;  // trigger "THROW"
    engine::Ref<engine::GameObject> srcPositionPlane;  // its local position is the launch point
    std::vector<engine::Ref<PaperPlane>> paperPlanes;  // inactive while free
    float waitTime = 0;                                // seconds after a throw before getting ready again
    float timeToThrow = 0;                             // seconds from getting ready to the throw
    float planeSpeed = 0;
    float heartForce = 0;
    Vector2 horizontalPlaneLimits;
    Vector2 verticalPlaneLimits;
    bool startWithAction = false;

    // Run-time
    RealTimeTimer throwTimer;
    RealTimeTimer waitTimer;
    State state = State::READY_TO_LAUNCH;

private:
    void GetReady();
    void Throw();
};

}  // namespace game
