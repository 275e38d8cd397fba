#pragma once
// Common logic of a heart: keeps its animation in step with its vertical speed, faces it the way it
// travels, shows the top-of-screen marker while it is above the screen, and restarts the level when
// the good heart leaves the play area.
#include <cstdint>

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite.hpp"
#include "src/actors/gameplay_element.hpp"
#include "src/common/geometry.hpp"

namespace engine {
class Animator;
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace game {

class OutsideMarker;
class RailEntity;

class HeartController : public GameplayElement {
public:
    enum class State : int32_t { NORMAL = 0, GOING_UP = 1, GOAL_REACHED = 2, DEATH = 3 };

    // Tunes the body, remembers the marker and the start position; facing right, NORMAL.
    void SetUpValues(float initialForce_, float bounceForce_, float speed_, float maxSpeed_,
                     float deceleration_, OutsideMarker* outsideMarker_);
    // The throw; the trail starts emitting.
    virtual void AddImpulse();
    void AddImpulse(Vector3 dirForce, float force);
    // Back to the start position (local).
    void Restart();
    // Stops the body; the trail stops and is cleared.
    void ResetHeart();
    virtual void Death();
    // A bounce off an obstacle: the good heart says so.
    void Boing();
    float GetXScale() const;  // +1 or -1, the facing of the picture
    engine::Sprite GetSprite() const;
    State GetState() const { return state; }
    bool IsFacingRight() const { return facingRight; }

    void Update() override;

    // Scene-authored
    engine::Ref<RailEntity> railEntity;
    bool isBad = false;
    engine::Ref<engine::Animator> animatorController;
    engine::Ref<engine::SpriteRenderer> spHeart;
    engine::Transform* spriteHeartParent = nullptr;  // a descendant of the heart
    float verticalSpeedToChangeSprite = 0;           // units per second
    engine::Ref<engine::TrailRenderer> trailRenderer;
    float topLimit = 0, leftLimit = 0, rightLimit = 0, bottomLimit = 0;  // parent coordinates

    // Run-time
    Vector3 initialPosition;
    engine::Ref<OutsideMarker> outsideMarker;
    // The tuning handed to the body at set-up, and whether the heart was thrown since.
    float initialForce = 0, bounceForce = 0, speed = 0, maxSpeed = 0, deceleration = 0;
    bool launched = false;

protected:
    State state = State::NORMAL;
    bool facingRight = true;

private:
    bool OutsideBounds(Vector3 p) const { return p.x > rightLimit || p.x < leftLimit || p.y < bottomLimit; }
    void LeaveThePlayArea();
    void UpdateAnimationState(float verticalSpeed);
    void UpdateFacing(float horizontalSpeed);
};

}  // namespace game
