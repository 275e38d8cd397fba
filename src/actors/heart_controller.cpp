/*
 * Drives a heart's picture and trail from its body's motion and passes throws and pushes on to
 * that body. SetUpValues() prepares it, AddImpulse() launches it, and Update() then reads position
 * and velocity to settle the marker, the animation and the facing. The state field ties these
 * together: it lets an animation trigger fire only on a change and stops Update() once the heart
 * has left.
 */
#include "src/actors/heart_controller.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "src/actors/outside_marker.hpp"
#include "src/actors/rail_entity.hpp"
#include "src/audio/actor_sound.hpp"

namespace game {

void HeartController::SetUpValues(float initialForce_, float bounceForce_, float speed_, float maxSpeed_,
                                  float deceleration_, OutsideMarker* outsideMarker_) {
    initialForce = initialForce_;
    bounceForce = bounceForce_;
    speed = speed_;
    maxSpeed = maxSpeed_;
    deceleration = deceleration_;
    if (railEntity) railEntity->SetUpValues(initialForce, bounceForce, speed, maxSpeed, deceleration);
    outsideMarker.Reset(outsideMarker_);
    // Read once here, so the heart has to stand at its start before set-up; Restart() returns to
    // it.
    initialPosition = transform().localPosition;
    facingRight = true;
    state = State::NORMAL;
}

void HeartController::AddImpulse() {
    launched = true;
    if (railEntity) railEntity->AddImpulse();
    if (trailRenderer) trailRenderer->emitting = true;
}

void HeartController::AddImpulse(Vector3 dirForce, float force) {
    // Unlike the throw, a push leaves `launched` and the trail as they are.
    if (railEntity) railEntity->AddImpulse(dirForce, force);
}

void HeartController::Restart() {
    transform().localPosition = initialPosition;
}

void HeartController::ResetHeart() {
    if (railEntity) railEntity->SetKinematic();
    if (trailRenderer) {
        trailRenderer->emitting = false;
        trailRenderer->Clear();
    }
}

void HeartController::Death() {
    ResetHeart();
    if (animatorController) animatorController->SetTrigger("DEATH");
}

void HeartController::Boing() {
    if (!isBad) PlayActorSound(ActorSound::SFX_BOING);
}

float HeartController::GetXScale() const {
    return spriteHeartParent ? engine::Mathf::Sign(spriteHeartParent->localScale.x) : 1.0f;
}

engine::Sprite HeartController::GetSprite() const {
    return spHeart ? spHeart->sprite : engine::Sprite{};
}

void HeartController::Update() {
    const Vector3 p = transform().localPosition;
    // The bad heart may leave the bounds freely. The top is no bound for either heart: above it
    // the marker shows instead.
    if (!isBad && OutsideBounds(p) && state != State::DEATH) {
        LeaveThePlayArea();
        return;
    }
    if (state == State::DEATH) return;
    if (outsideMarker) {
        if (p.y >= topLimit)
            outsideMarker->Show(&gameObject(), this);
        else
            outsideMarker->Hide();
    }
    const Vector3 v = railEntity ? railEntity->GetVelocity() : Vector3{};
    UpdateAnimationState(v.y);
    UpdateFacing(v.x);
}

void HeartController::LeaveThePlayArea() {
    // Set before the report, so that a later Update() cannot report the same exit twice.
    state = State::DEATH;
    if (animatorController) animatorController->SetEnabled(false);
    gameObject().SetActive(false);
    if (levelController) levelController->HeartLeftPlayArea();
}

void HeartController::UpdateAnimationState(float verticalSpeed) {
    // Both comparisons are strict, so a speed equal to the threshold keeps the state: with a
    // threshold of 1.5, a speed of 1.6 switches to GOING_UP, 1.4 back to NORMAL and 1.5 changes
    // nothing.
    if (verticalSpeed > verticalSpeedToChangeSprite && state != State::GOING_UP) {
        if (animatorController) animatorController->SetTrigger("GOING_UP");
        state = State::GOING_UP;
        if (!isBad) PlayActorSound(ActorSound::SFX_WII_01, true);
    } else if (verticalSpeed < verticalSpeedToChangeSprite && state != State::NORMAL) {
        if (animatorController) animatorController->SetTrigger("NORMAL");
        state = State::NORMAL;
    }
}

void HeartController::UpdateFacing(float horizontalSpeed) {
    const bool faceRight = horizontalSpeed >= 0;
    if (faceRight == facingRight) return;
    // Negating keeps the scale's size and flips only its sign.
    if (spriteHeartParent) spriteHeartParent->localScale.x = -spriteHeartParent->localScale.x;
    facingRight = faceRight;
}

}  // namespace game
