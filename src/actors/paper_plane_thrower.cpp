/*
 * Alternates between two timers, with state choosing the one that Update advances. The throw timer
 * ends in Throw, which starts the wait timer, and that one ends in GetReady, which starts the
 * throw timer again.
 */
#include "src/actors/paper_plane_thrower.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "src/actors/paper_plane.hpp"

namespace game {

void PaperPlaneThrower::Start() {
    throwTimer = RealTimeTimer(timeToThrow, TimeUnit::SECONDS, false, [this] { Throw(); });
    waitTimer = RealTimeTimer(waitTime, TimeUnit::SECONDS, false, [this] { GetReady(); });
    state = State::READY_TO_LAUNCH;
    if (startWithAction) {
        GetReady();
    } else {
        // Beginning with the wait delays the first throw: with waitTime 2 and timeToThrow 1 it
        // comes after about 3 seconds instead of 1.
        state = State::THROWING;
        waitTimer.RunTimer();
    }
}

void PaperPlaneThrower::Update() {
    const float dt = engine::Time::deltaTime();
    if (state == State::READY_TO_LAUNCH)
        throwTimer.Update(dt);
    else
        waitTimer.Update(dt);
}

void PaperPlaneThrower::GetReady() {
    state = State::READY_TO_LAUNCH;
    throwTimer.ResetTimer();
    throwTimer.RunTimer();
}

void PaperPlaneThrower::Throw() {
    if (animatorController) animatorController->SetTrigger("THROW");
    waitTimer.ResetTimer();
    waitTimer.RunTimer();
    for (auto& plane : paperPlanes) {
        // When no plane is free nothing is launched, but the wait is already running, so the cycle
        // goes on.
        if (!plane || plane->gameObject().activeSelf()) continue;
        const Vector3 from = srcPositionPlane ? srcPositionPlane->transform().localPosition : Vector3{};
        plane->Init(transform().right(), planeSpeed, horizontalPlaneLimits, verticalPlaneLimits, from,
                    heartForce);
        break;
    }
    state = State::THROWING;
}

}  // namespace game
