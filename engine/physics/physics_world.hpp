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
//
// Box2D 2.4 behind a host-engine-style API; only the module's .cpp files include it.
//
// - `PhysicsWorld` is an `EngineSystem`, installed on first use (`PhysicsWorld::Of(engine)`).
//   `EndOfFrame`: build shapes added or changed during the frame. `FixedStep`: build any still
//   pending, teleport bodies whose
//   transform game code moved, apply pending forces, step, write dynamic bodies' poses back to
//   their transforms. `AfterFixedStep`: deliver contacts and triggers. Box2D callbacks only
//   record, so components may create, move, enable or destroy anything in their callbacks.
//   Bodies never sleep. Box2D's pools (pair and move buffers, tree nodes, blocks) and the contact
//   tracker's pairs are grown once when the world is made, so a contact beginning in play finds
//   room; boxes go in as one quad without building a hull.
// - `Rigidbody`: `velocity`/`SetVelocity`, `SetIsKinematic`, `SetUseGravity` (gravity scale),
//   `SetMass` (ours, not the shapes' density: the shapes only give centre and inertia),
//   `SetDrag`, `freezeRotation` (on by default), `MovePosition` (kinematic sweep over the next
//   step), `AddForce(f, ForceMode)`: `Force` changes velocity by F·dt/m over the next step, then
//   it is cleared (mass 0.2827, F = 10 → Δv = 0.7074). Kinematic bodies ignore velocity writes and
//   forces, as in the host engine. Values set before the object is active are kept.
// - Colliders (`CircleCollider`, `BoxCollider`, `PolygonCollider`, `MeshCollider`) ride on the
//   nearest active `Rigidbody` of their object or an ancestor, else on a static body of their own
//   that follows the transform by teleporting (as static geometry does in the host engine).
//   Transform position, rotation and (non-uniform) scale shape them; a changed scale rebuilds the
//   shape. `isTrigger` makes a sensor. Enabled flag and object activation add and remove them.
// - `MeshCollider::SetSharedMesh` takes the outline of the mesh when it is assigned: each boundary
//   loop (edges used by one triangle) becomes one counter-clockwise chain loop, oriented by the
//   triangles' winding rather than the loop's area, so a self-crossing ribbon is still solid from
//   outside everywhere. A polygon per quad makes a riding body catch on every seam; a clockwise
//   loop lets bodies fall through. A rail's strip (vertex pairs, two triangles per quad) is read
//   straight off the mesh, one side forward and the other back; other meshes go through the
//   general boundary walk.
// - The loop is then simplified in one linear pass (`ChainOutline`): a vertex goes when the edge
//   replacing it passes within 0.002 units of it (`CHAIN_TOLERANCE`, in the mesh's units), while
//   turns back on itself keep their turning points. Every chain edge is a Box2D broadphase proxy,
//   so this is what makes a rail cheap: a drawn 1,000-point stroke keeps 175 of its 3,996
//   outline vertices (its `CreateMesh` takes about 70 µs, collider included, against 1.3 ms
//   before) and a riding heart crosses 20 times fewer seams. A strip thinner than the tolerance
//   keeps its whole outline.
// - Box2D removes a proxy by searching its list of proxies moved since the last step, so a static
//   collider built and removed within one step would cost the square of its edges (12 ms for a
//   zig-zag rail of 4,000 edges). Such a body is cut loose from its collider at once (its fixtures
//   lose their collider, so filters, rays and contacts ignore them) and destroyed right after the
//   next step.
// - Every shape is cleaned first (`shape_geometry`: no Box2D types, tested on its own): unusable
//   points dropped (non-finite or beyond 1e5), neighbours closer than 0.00505 merged (Box2D's slop
//   is 0.005 and it aborts on less), loops under 3 points dropped, polygons split by ear clipping
//   into strictly convex pieces of at most 8 corners with area ≥ 1e-5 (self-crossing outlines fall
//   back to their convex hull). A property test pushes thousands of random strokes through it.
// - Contacts are per collider pair. The tracker counts touching pieces (fixtures, chain edges), so
//   Enter comes with the first piece and Exit after the last; Stay every step in between. Like the
//   host engine's contact offset, a pair whose last piece stopped touching still counts while any
//   part of the two colliders lies within 0.02 (every chain edge within reach is measured with
//   Box2D's distance query, which also gives the point and normal; a shape behind a one-sided
//   chain edge does not count): a heart riding a convex bend at an imposed speed lifts off by a
//   hair as it leaves one edge and lands on the next a step or two later, and that is not a new
//   contact. Measuring only the edge being left lost the rail on such bends (5 drops in 1,465
//   riding steps over the shipped solutions; now none).
// - Points are measured again at the end of the step (`b2Contact::Evaluate` at the bodies' new
//   poses): Box2D's manifolds date from before the step moved the bodies, and a heart that slid past
//   a rail vertex would report the vertex's normal, skewed by 15°. They are ordered closest first.
// - `Collision`: the other `collider`, `gameObject`, `transform`, `rigidbody` (null for static
//   geometry), `relativeVelocity` (the other's velocity relative to the receiver, at impact for
//   Enter), `contactCount` and `contacts` (closest first; normals point from the
//   other object towards the receiver whichever fixture Box2D calls A). Delivered to the
//   collider's object and, when different, the rigidbody's object; only active, enabled
//   components receive. A collider that is disabled, deactivated or destroyed leaves its pairs
//   silently (no Exit on either side). Triggers get `OnTriggerEnter/Exit(other)` once per pair.
// - Layers: `GameObject::layer` 0..31 with `Physics::IgnoreLayerCollision`. `Physics::Raycast(origin,
//   direction, maxDistance, layerMask, hit)`: the closest non-trigger hit; a zero direction,
//   non-positive or NaN distance hits nothing; colliders containing the origin are not hit (rails
//   included). Colliders fill |z| ≤ 0.5, so a camera ray into the screen hits what lies under the
//   screen point. Queries see transforms as of the last step (moved static colliders follow at
//   the next step), but colliders created this frame are built before the query.
// - Box2D makes contacts only when one body is dynamic: a kinematic heart touches nothing, and
//   kinematic or static triggers do not see each other. It also moves a body at most 2 units per
//   step (100 u/s at 0.02 s).
// - Files: `physics_world` (the system: sync, step, queries), `contact_tracker` (per-piece reports
//   into per-pair events), `contact_delivery` (events into component callbacks), `rigidbody`,
//   `collider` and one file per collider shape, `shape_geometry` (cleaning), `physics` (facade).
// - `bench/physics.cpp`: a step of 2 riding hearts, 5 rails of 400 outline points (85 chain
//   vertices each once simplified) and 20 boxes through the engine and through Box2D alone given
//   the same chains (and the whole outlines, for comparison), with heap allocations per steady
//   step; then each stage of building a long rail's collider (outline, simplified loop, Box2D's
//   share, a rail built and hidden in one step).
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
