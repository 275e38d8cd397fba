#pragma once
// A simulated body in the plane z = 0. Dynamic bodies move under gravity, forces and contacts and
// write their pose back to the transform after every step; kinematic ones move only where they
// are put (transform, SetPosition, MovePosition) and ignore velocity writes and forces. Moving the
// transform of any body teleports it at the next step. Values set before the object is active
// are kept and used when the body is created.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class ForceMode {
    Force,           // continuous: Δv = F·dt/m over the next step, then cleared
    Acceleration,    // continuous, ignoring mass: Δv = a·dt
    Impulse,         // Δv = F/m at the next step
    VelocityChange,  // Δv = F at the next step
};

class Rigidbody : public Component {
public:
    Vector3 velocity() const;
    void SetVelocity(Vector3 value);  // ignored while kinematic
    // Degrees per second about z.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    Vector3 position() const;
    void SetPosition(Vector3 value);  // teleport
    // Kinematic: sweeps to `target` over the next step, pushing what is in the way. Dynamic: teleport.
    void MovePosition(Vector3 target);

    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    float mass() const { return mass_; }
    void SetMass(float value);  // kept at or above 1e-7
    float drag() const { return drag_; }
    void SetDrag(float value);
    // Rotation about z frozen (the default: the game's bodies keep facing the screen).
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool value);

    // Ignored while kinematic. The z component is ignored.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // One step of `dt` exactly as the world integrates this body once it is dynamic under the
    // world's gravity, with `force` applied over that step and nothing touching it. Changes nothing:
    // previews of a throw step this instead of copying the integrator.
    void PredictFreeStep(Vector3& position, Vector3& velocity, Vector3 force, float dt) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void ApplyMassToBody();
    void ApplyPendingForces();
    void ClearPendingForces();

    struct Link {
        PhysicsWorld* world = nullptr;
        b2Body* body = nullptr;
        Vector3 syncedPosition;  // the transform's pose as last written or read by the world
        float syncedAngleDegrees = 0;
        bool moveTargetSet = false;
        Vector2 moveTarget;
    };
    Link link_;
    float mass_ = 1;
    float drag_ = 0;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    bool freezeRotation_ = true;
    Vector3 velocity_;           // while there is no body
    float angularVelocity_ = 0;  // degrees per second, while there is no body
    Vector3 pendingForce_;       // force mode, newtons
    Vector3 pendingVelocityChange_;
};

}  // namespace engine
