/*
 * Moves all fragments with one shared velocity, fixed by Init(); rotating the obstacle later
 * changes nothing until Init() runs again.
 */
#include "src/actors/movable_obstacle.hpp"

#include "engine/core/time.hpp"

namespace game {

void MovableObstacle::Init() {
    velocityVec = -transform().up() * speed;
}

void MovableObstacle::Update() {
    UpdateFragments(engine::Time::deltaTime());
}

void MovableObstacle::UpdateFragments(float deltaTime) {
    for (auto& fragment : fragments) {
        if (!fragment) continue;
        engine::Transform& t = fragment->transform();
        Vector3 p = t.localPosition + velocityVec * deltaTime;
        // Any overshoot is dropped; without a respawn point the fragment falls on.
        if (p.y < limits.y && respawnPos) p = respawnPos->transform().localPosition;
        t.localPosition = p;
    }
}

}  // namespace game
