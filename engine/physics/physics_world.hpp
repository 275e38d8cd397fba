#pragma once
// The physics system of one engine: owns the simulation, keeps colliders and rigidbodies in step
// with their components, and delivers contacts after each step.
//
// Shapes added or changed during a frame are built at its end (EndOfFrame), so the frame that
// creates or changes them pays for it, not a later one that merely steps.
// Step order (FixedStep): shapes added or changed since then are built; bodies whose
// transform was moved by game code are teleported; pending forces are applied; the simulation
// advances by the fixed step; dynamic bodies write their pose back to their transforms.
// AfterFixedStep then delivers OnCollisionEnter/Stay/Exit and OnTriggerEnter/Exit, counted per
// collider pair: a pair enters when its first piece starts touching, stays while any piece
// touches, and exits when the last stops, so a body sliding over the seams of a chain never sees
// an exit/enter pair. A pair that touches and separates within one step gets Enter, then Exit.
// Callbacks run with the simulation unlocked: components may create, move, enable or destroy
// anything. A collider that is disabled, deactivated or destroyed leaves its pairs silently (no
// Exit on either side).
#include <memory>

#include "engine/core/engine_system.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/raycast_hit.hpp"

namespace engine {

class Collider;
class Engine;
class Rigidbody;

class PhysicsWorld : public EngineSystem {
public:
    static constexpr int LAYER_COUNT = 32;
    // Colliders occupy this depth on each side of z = 0 for rays that are not in the plane.
    static constexpr float HALF_DEPTH = 0.5f;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The engine's physics world, installed on first use.
    static PhysicsWorld& Of(Engine& engine);

    void FixedStep(float dt) override;
    void AfterFixedStep() override;
    void EndOfFrame() override;
    void BeforeDestroy(Object& object) override;

    Vector3 gravity() const;
    void SetGravity(Vector3 value);

    // Layers 0..31; other values are ignored.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    // Closest non-trigger hit within maxDistance on a layer of layerMask. Colliders that contain
    // the origin are not hit; a zero direction or non-positive distance hits nothing.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit* hit);

    // Builds shapes added or changed since the last step (queries call this first).
    void Flush();

    // Bookkeeping called by the components.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void MarkDirty(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
