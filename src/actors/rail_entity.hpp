#pragma once
// The physics behaviour of every heart: free flight under gravity with a soft per-component speed
// cap, riding a drawn rail at a fixed speed from the moment it touches one until any contact ends
// or the rail is switched off, fixed-force bounces off obstacles, and deadly contacts reported to
// the level. All geometry lies in the plane perpendicular to the forward axis (z).
//
// - `RailEntity` rides by imposing its velocity in `FixedUpdate` (before the physics step), so at
//   the start of every step a riding heart moves at exactly `speed` along `velocityDir ×
//   velocitySign`; the sign is fixed when the rail contact begins. `GetVelocity()` of a riding body is that
//   imposed velocity: the rigid body's own after the step carries the step's gravity, which the next
//   step discards, and the heart's face read from it flickered at the slope threshold. Any contact ending
//   takes it off the rail, and so does the rail's own `OnLineDisabled` (needed: a disabled collider leaves
//   its pairs without an Exit). It holds one subscription to a rail at a time, so a rail left behind cannot
//   throw it off the next one. Forces are the physics module's continuous-force mode (Δv = F·dt/m at the next
//   step); kinematic bodies ignore them, which is why a breaker or plane does nothing to a heart that has not
//   been thrown.
#include <optional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "src/actors/gameplay_element.hpp"
#include "src/common/geometry.hpp"
#include "src/time/real_time_timer.hpp"

namespace engine {
class Rigidbody;
struct ContactPoint;
}  // namespace engine

namespace game {

class HeartController;
class RailObject;

class RailEntity : public GameplayElement {
public:
    static constexpr float BOUNCE_GATE_SECONDS = 0.25f;  // between bounces off one pressed obstacle
    static constexpr float FIX_OFFSET = 0.25f;           // units the body is lifted off a rail
    static constexpr float FIX_MAX_SQR_SPEED = 5.0f;     // below this squared speed a riding body is re-fixed

    // The throw: dynamic, with gravity, pushed along the body's right axis by initialForce.
    void AddImpulse();
    // Where the body's centre will be after each fixed step of the first `seconds` of a throw from
    // where it stands, as long as nothing touches it: the throw's own force, cap and physics.
    std::vector<Vector3> PredictThrow(float seconds) const;
    // A push of dirForce × force; kinematic flag and gravity are left alone.
    void AddImpulse(Vector3 dirForce, float force);
    void SetUpValues(float initialForce_, float bounceForce_, float speed_, float maxSpeed_,
                     float deceleration_);
    // Freezes the body where it stands; overLine and currentRail are left as they are.
    void SetKinematic();
    // While riding, the velocity the ride imposes at every step; otherwise the rigid body's.
    Vector3 GetVelocity() const;
    bool IsOverLine() const { return overLine; }
    void SetOverLine(bool overLine_) { overLine = overLine_; }

    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    // Scene-authored
    engine::Ref<engine::Rigidbody> rb;
    bool fixPosition = false;
    engine::Ref<HeartController> heartController;

    // Run-time (public for the heart and for inspection; written only by the contacts)
    engine::Ref<RailObject> currentRail;
    Vector3 velocityDir;
    float velocitySign = 1;
    std::optional<RealTimeTimer> bounceTimer;  // none until the first obstacle contact

private:
    void CheckMaxVelocity();
    Vector3 CappedVelocity(Vector3 v) const;
    Vector3 ThrowForce() const;
    void FixPosition(Vector3 railDir);
    void Bounce(Vector3 collisionPoint, Vector3 collisionNormal);
    void OnLineDisabled();
    void BeginRide(RailObject& rail, const engine::ContactPoint& contact);
    Vector3 Forward() const { return Vector3::forward(); }

    float initialForce = 0;
    float bounceForce = 0;
    float speed = 0;
    float maxSpeed = 0;
    float deceleration = 0;
    bool overLine = false;
    engine::Connection railDisabledConnection;
};

}  // namespace game
