/*
 * Keeps a Box2D world in step with the components. Registering or changing a collider or rigidbody
 * mostly sets flags, dirty on its link and pending on the world, and Flush later turns these into
 * Box2D bodies and fixtures, bodies first because colliders look for one to ride on. A fixed step
 * flushes, copies moved transforms in, flushes again, simulates and writes poses back; the
 * contacts recorded meanwhile are delivered afterwards. Ray queries flush too, then get from a
 * fixture to its collider through the fixture's user data, the same path the contact filter takes.
 */
#include "engine/physics/physics_world.hpp"

#include <box2d/b2_block_allocator.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact_delivery.hpp"
#include "engine/physics/contact_tracker.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

using physics_geometry::Affine2;
using physics_geometry::ShapePieces;

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
// A collider whose mapping into its body moved by more than this is rebuilt (scale, child offset).
constexpr float SHAPE_TOLERANCE = 1.0e-4f;
// Serves twice in Raycast: as the least length of the direction given, and as the least length of
// the ray once projected onto the plane.
constexpr float MIN_RAY_DIRECTION = 1.0e-6f;
// Unity's default material: friction 0.6, no bounce.
constexpr float FRICTION = 0.6f;

// Null means that no collider owns the fixture, as with the warm-up circles and retired bodies, so
// callers test for it. The const_cast is needed because Box2D's GetUserData is not a const method.
Collider* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// The result can be used as a shift count and as an index into the ignore table without further
// checks: a layer of -1 or 40 counts as layer 0.
int LayerOf(const Collider& c) {
    const int layer = c.gameObject().layer;
    return layer >= 0 && layer < PhysicsWorld::LAYER_COUNT ? layer : 0;
}

// The world mapping of a transform's local plane (what TransformPoint does, as a matrix).
Affine2 WorldAffine(const Transform& t) {
    // The rightmost factor acts first: scale, then rotation, then translation, and after that the
    // parents. With scale 2, a turn of 90 degrees and position (1, 0), the local point (1, 0) goes
    // to (2, 0), (0, 2) and finally (1, 2).
    const Affine2 local = Affine2::Translation({t.localPosition.x, t.localPosition.y}) *
                          Affine2::Rotation(t.localEulerAngles.z * DEG_TO_RAD) *
                          Affine2{t.localScale.x, 0, 0, t.localScale.y, 0, 0};
    return t.parent() ? WorldAffine(*t.parent()) * local : local;
}

// From a transform's local plane into the frame of a body at `position`, turned by `degrees`.
Affine2 IntoBody(const Affine2& world, Vector2 position, float degrees) {
    // Undoes the body's pose, translation first and then rotation. For a body at (3, 0) turned by
    // 90 degrees, the world point (3, 2) becomes (0, 2) and then (2, 0). Scale stays in the
    // result, since a Box2D body has none and its shapes must carry it.
    return Affine2::Rotation(-degrees * DEG_TO_RAD) * Affine2::Translation({-position.x, -position.y}) *
           world;
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Must match the library's own check of chain vertices exactly.
bool ChainAcceptable(const std::vector<b2Vec2>& v) {
    if (v.size() < 3) return false;
    // The modulo makes the last vertex be compared with the first, so the closing edge is tested
    // too. The test is a negated "greater than" so that a NaN distance is refused as well.
    for (size_t i = 0; i < v.size(); ++i)
        if (!(b2DistanceSquared(v[i], v[(i + 1) % v.size()]) > b2_linearSlop * b2_linearSlop)) return false;
    return true;
}

// Even-odd test against a chain loop: the library hits chain edges from both sides.
bool InsideLoop(const b2Fixture* fixture, b2Vec2 worldPoint) {
    const auto* chain = static_cast<const b2ChainShape*>(fixture->GetShape());
    // Chain vertices are stored in the body's frame, so the point is brought there once instead of
    // moving every vertex into the world.
    const b2Vec2 p = b2MulT(fixture->GetBody()->GetTransform(), worldPoint);
    bool inside = false;
    for (int32 i = 0, n = chain->m_count - 1; i < n; ++i) {  // the last vertex repeats the first
        const b2Vec2 a = chain->m_vertices[i], b = chain->m_vertices[i + 1];
        // Counts the edges crossed by a line from p towards +x. An edge qualifies only if exactly
        // one end lies above p.y, so a vertex at that height is not counted twice and a horizontal
        // edge never reaches the division. For p = (1, 1) and the edge (2, 0) to (2, 2), the
        // crossing is at x = 2, so the flag flips.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

// Box2D reports fixtures in no particular order. Returning -1 skips one and leaves the ray as it
// was, while returning the fraction shortens the ray to that hit, so the last hit stored is the
// closest.
class ClosestRay final : public b2RayCastCallback {
public:
    ClosestRay(int mask, b2Vec2 origin) : mask_(mask), origin_(origin) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider* c = ColliderOf(fixture);
        if (!c || fixture->IsSensor() || !(mask_ & (1 << LayerOf(*c)))) return -1;  // pass through
        // Like polygons and circles, a chain that contains the origin is not hit.
        if (fixture->GetType() == b2Shape::e_chain) {
            // A chain is reported once per edge the ray meets, and the inside test walks the whole
            // loop, so the answer is kept for the latest fixture. If the edges of two chains
            // alternate, it is merely worked out again.
            if (fixture != insideChecked_) {
                insideChecked_ = fixture;
                originInside_ = InsideLoop(fixture, origin_);
            }
            if (originInside_) return -1;
        }
        hit = c;
        hitPoint = point;
        hitNormal = normal;
        hitFraction = fraction;
        return fraction;  // clip: only closer hits from now on
    }
    Collider* hit = nullptr;
    b2Vec2 hitPoint, hitNormal;
    // Position of the hit along the segment given to RayCast, from 0 at its start to 1 at its end;
    // not a distance.
    float hitFraction = 1;

private:
    int mask_;
    b2Vec2 origin_;
    const b2Fixture* insideChecked_ = nullptr;
    bool originInside_ = false;
};

// Returning true continues the query and false ends it, so the first solid fixture found at the
// point wins, with no ordering among overlapping ones.
class SolidPoint final : public b2QueryCallback {
public:
    SolidPoint(b2Vec2 point, int mask) : point_(point), mask_(mask) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Collider* c = ColliderOf(fixture);
        if (!c || fixture->IsSensor() || !(mask_ & (1 << LayerOf(*c)))) return true;
        // The query selects by bounding box only, so the point still has to be tested against the
        // shape itself.
        if (!fixture->TestPoint(point_)) return true;
        hit = c;
        return false;
    }
    Collider* hit = nullptr;

private:
    b2Vec2 point_;
    int mask_;
};

}  // namespace

// The Box2D world keeps raw pointers to this object as its contact listener and filter, so it must
// stay at one address; PhysicsWorld holds it by unique_ptr. It does not own the components in its
// lists, and they have to unregister before they go.
struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter {
    explicit Impl(PhysicsWorld& o) : owner(o) {
        world.SetContactListener(this);
        world.SetContactFilter(this);
        tracker.SetFilter(this);
        // Bodies never sleep: a sleeping body would miss a static collider teleported onto it.
        world.SetAllowSleeping(false);
        events.reserve(64);
        tracker.Reserve(CONTACT_PAIRS_RESERVE, 8);
        pieces.Reserve(64);
        GrowSimulationPools();
    }

    // Box2D grows its pools (pair and move buffers, tree nodes, contact blocks) the first time a
    // scene needs more; growing them once here keeps that out of the frames of play. Fixtures of
    // one body that all overlap fill the pair buffer and make no contacts.
    void GrowSimulationPools() {
        b2BodyDef def;
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 1;
        // All 48 circles coincide, which yields 48 * 47 / 2 = 1128 candidate pairs for the buffer.
        for (int i = 0; i < OVERLAPPING_FIXTURES; ++i) body->CreateFixture(&circle, 0);
        // Non-const by nature: the world only hands it out as const.
        const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
        world.DestroyBody(body);
        b2BlockAllocator* blocks = world.GetContactManager().m_allocator;
        std::array<void*, CONTACT_PAIRS_RESERVE> held{};
        for (const int32 size :
             {static_cast<int32>(sizeof(b2Contact)), static_cast<int32>(sizeof(b2Fixture)),
              static_cast<int32>(sizeof(b2PolygonShape)), static_cast<int32>(sizeof(b2ChainShape)),
              static_cast<int32>(sizeof(b2Body))}) {
            // All blocks of one size are held at the same time before any is freed; freeing each
            // at once would hand out the same block again and grow nothing. Freed blocks stay in
            // the allocator for later use.
            for (void*& p : held) p = blocks->Allocate(size);
            for (void* p : held) blocks->Free(p, size);
        }
    }
    static constexpr size_t CONTACT_PAIRS_RESERVE = 256;
    static constexpr int OVERLAPPING_FIXTURES = 48;
    ~Impl() override {
        // Components can outlive the world. With an empty link, a later Unregister stops at its
        // world check instead of touching freed bodies.
        for (Collider* c : colliders) c->link_ = {};
        for (Rigidbody* rb : bodies) rb->link_ = {};
        tracker.Clear();
    }

    // The simulation only records; game code runs after the step.
    void BeginContact(b2Contact* contact) override { tracker.Begin(contact); }
    void EndContact(b2Contact* contact) override { tracker.End(contact); }
    bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
        const Collider* ca = ColliderOf(fa);
        const Collider* cb = ColliderOf(fb);
        if (!ca || !cb) return false;  // a body waiting for its removal (RetireBody)
        // One lookup is enough because IgnoreLayerCollision keeps the table symmetric. If layers 3
        // and 5 ignore each other, bit 5 of row 3 is set and the pair is refused, whichever
        // fixture comes first.
        return !((ignore[static_cast<size_t>(LayerOf(*ca))] >> LayerOf(*cb)) & 1u);
    }

    // Climbs from the collider's own object through its ancestors, so the nearest rigidbody wins.
    // One not registered with this world is passed over.
    Rigidbody* FindAttached(const Collider& c) const {
        for (const Transform* t = &c.transform(); t; t = t->parent())
            for (const auto& comp : t->gameObject().components())
                if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->link_.world == &owner)
                    return rb;
        return nullptr;
    }

    void CreateBody(Rigidbody& rb) {
        const Transform& t = rb.transform();
        const Vector3 p = t.position();
        const float degrees = t.rotationZ();
        b2BodyDef def;
        def.type = rb.isKinematic_ ? b2_kinematicBody : b2_dynamicBody;
        def.position = {p.x, p.y};
        def.angle = degrees * DEG_TO_RAD;
        def.fixedRotation = rb.freezeRotation_;
        def.gravityScale = rb.useGravity_ ? 1.0f : 0.0f;
        def.linearDamping = rb.drag_;
        def.allowSleep = false;
        // Velocities kept on the component are handed to dynamic bodies only. Unregister stores
        // them there, so a rigidbody that is removed and registered again carries on at its old
        // speed.
        if (!rb.isKinematic_) {
            def.linearVelocity = {rb.velocity_.x, rb.velocity_.y};
            def.angularVelocity = rb.angularVelocity_ * DEG_TO_RAD;
        }
        def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
        rb.link_.body = world.CreateBody(&def);
        // Remembering the pose the body was made with keeps the next sync from taking it for a
        // move by game code.
        rb.link_.syncedPosition = p;
        rb.link_.syncedAngleDegrees = degrees;
        rb.ApplyMassToBody();
    }

    // The library removes a proxy by searching its list of proxies moved since the last step: for
    // shapes made since then, on every one of them, so a long chain made and removed within one
    // step costs the square of its edges. Such a static body is only cut loose from its collider
    // now (no contacts can exist yet) and removed after the step has emptied that list.
    void RetireBody(b2Body* body) {
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->GetUserData().pointer = 0;
        retiredBodies.push_back(body);
    }

    void RemoveRetiredBodies() {
        for (b2Body* body : retiredBodies) world.DestroyBody(body);
        retiredBodies.clear();
    }

    // Accepts a collider in any state. One with its own static body loses the whole body; one
    // riding on a rigidbody loses only its own fixtures, since other colliders may share that
    // body; one without a body just has its link cleared. The world, dirty flag and registration
    // are left as they are.
    void DestroyFixtures(Collider& c) {
        Collider::Link& link = c.link_;
        if (link.ownsBody && link.body) {
            if (link.builtAtStep == steps)
                RetireBody(link.body);
            else
                world.DestroyBody(link.body);
        } else if (link.body) {
            for (b2Fixture* f : link.fixtures) link.body->DestroyFixture(f);
            // Box2D recomputes the body's mass whenever a fixture is destroyed, and these fixtures
            // have density 0, so the rigidbody must set its mass again.
            if (link.rigidbody) link.rigidbody->ApplyMassToBody();
        }
        // After the destruction: its end-of-contact reports have just recorded these pieces as near.
        tracker.ForgetPieces(&c);
        link.fixtures.clear();
        link.body = nullptr;
        link.ownsBody = false;
        link.rigidbody = nullptr;
    }

    // Expects link.body to be set, link.fixtures to be empty and the shared pieces to hold this
    // collider's shapes. Box2D clones each shape it is given, so the local shapes may go out of
    // scope.
    void CreateFixtures(Collider& c) {
        Collider::Link& link = c.link_;
        // While this equals the step counter, no step has run since the build, and DestroyFixtures
        // retires the collider's own static body instead of destroying it.
        link.builtAtStep = steps;
        b2FixtureDef def;
        def.density = 0;  // the rigidbody sets its mass data itself (ApplyMassToBody)
        def.friction = FRICTION;
        def.isSensor = c.isTrigger_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        for (const auto& circle : pieces.circles) {
            b2CircleShape shape;
            shape.m_p = {circle.center.x, circle.center.y};
            shape.m_radius = circle.radius;
            def.shape = &shape;
            link.fixtures.push_back(link.body->CreateFixture(&def));
        }
        for (const auto& polygon : pieces.polygons) {
            // Keeps the copy below within the fixed array and within the corner counts that Box2D
            // polygons accept.
            if (polygon.count < 3 || polygon.count > b2_maxPolygonVertices) continue;
            b2Vec2 v[b2_maxPolygonVertices];
            for (int i = 0; i < polygon.count; ++i)
                v[i] = {polygon.vertices[static_cast<size_t>(i)].x,
                        polygon.vertices[static_cast<size_t>(i)].y};
            b2PolygonShape shape;
            shape.Set(v, polygon.count);
            def.shape = &shape;
            link.fixtures.push_back(link.body->CreateFixture(&def));
        }
        for (const auto& loop : pieces.loops) {
            chainScratch.clear();
            for (Vector2 p : loop) chainScratch.push_back({p.x, p.y});
            if (!ChainAcceptable(chainScratch)) continue;  // never reached: the cleaning already ensured it
            b2ChainShape shape;
            shape.CreateLoop(chainScratch.data(), static_cast<int32>(chainScratch.size()));
            def.shape = &shape;
            link.fixtures.push_back(link.body->CreateFixture(&def));
        }
    }

    // Starts over from nothing: the old fixtures go, then the collider is attached to a rigidbody
    // or given a static body. The dirty flag is cleared even if no shape results, so an empty
    // collider is not rebuilt at each flush.
    void Build(Collider& c) {
        DestroyFixtures(c);
        Collider::Link& link = c.link_;
        link.dirty = false;
        link.builtLayer = c.gameObject().layer;
        pieces.Clear();
        const Affine2 world = WorldAffine(c.transform());
        if (Rigidbody* rb = FindAttached(c)) {
            const Transform& bt = rb->transform();
            const Vector3 bp = bt.position();
            link.builtToBody = IntoBody(world, {bp.x, bp.y}, bt.rotationZ());
            // Set before the early return, so a collider without usable shapes still counts as
            // riding on this rigidbody, both in Flush's attachment check and in the transform
            // sync.
            link.rigidbody = rb;
            c.BuildPieces(link.builtToBody, pieces);
            if (pieces.empty() || !rb->link_.body) return;
            link.body = rb->link_.body;
            CreateFixtures(c);
            rb->ApplyMassToBody();
            return;
        }
        // The static body takes over the transform's origin and angle, so builtToBody keeps only
        // what a body cannot express. At (5, 2), turned by 30 degrees with scale 2, it is a plain
        // scale by 2. Moving or turning the collider later leaves it unchanged, and the body can
        // be teleported without a rebuild.
        link.bodyPosition = {world.tx, world.ty};
        link.bodyAngleDegrees = c.transform().rotationZ();
        link.builtToBody = IntoBody(world, link.bodyPosition, link.bodyAngleDegrees);
        c.BuildPieces(link.builtToBody, pieces);
        if (pieces.empty()) return;
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = {link.bodyPosition.x, link.bodyPosition.y};
        def.angle = link.bodyAngleDegrees * DEG_TO_RAD;
        link.body = this->world.CreateBody(&def);
        link.ownsBody = true;
        CreateFixtures(c);
    }

    void Flush() {
        if (!pending) return;
        pending = false;
        // Bodies come before shapes: Build gives up on a riding collider whose rigidbody has no
        // Box2D body yet.
        for (Rigidbody* rb : bodies)
            if (!rb->link_.body) CreateBody(*rb);
        // Finding the rigidbody climbs the hierarchy for every collider, so it is repeated only
        // after a rigidbody was registered or unregistered. Only colliders whose answer changed
        // are rebuilt.
        if (bodiesChanged) {
            bodiesChanged = false;
            for (Collider* c : colliders)
                if (FindAttached(*c) != c->link_.rigidbody) c->link_.dirty = true;
        }
        for (size_t i = 0; i < colliders.size(); ++i)
            if (colliders[i]->link_.dirty) Build(*colliders[i]);
    }

    // Game code moved transforms since the last step: teleport bodies, refilter, rebuild.
    void SyncFromTransforms(float dt) {
        for (Rigidbody* rb : bodies) {
            Rigidbody::Link& link = rb->link_;
            if (!link.body) continue;
            const Transform& t = rb->transform();
            const Vector3 p = t.position();
            const float degrees = t.rotationZ();
            // An exact comparison works here because the synced values were read from the
            // transform itself, so an untouched one compares equal.
            if (p != link.syncedPosition || degrees != link.syncedAngleDegrees) {
                link.body->SetTransform({p.x, p.y}, degrees * DEG_TO_RAD);
                link.syncedPosition = p;
                link.syncedAngleDegrees = degrees;
            }
            if (rb->isKinematic_) {
                if (link.moveTargetSet) {
                    const b2Vec2 at = link.body->GetPosition();
                    // The velocity that covers the remaining way in exactly one step: from x = 1
                    // to 1.5 with dt = 0.02 it is 25 units per second. WriteBackToTransforms sets
                    // it back to zero afterwards.
                    link.body->SetLinearVelocity(
                        {(link.moveTarget.x - at.x) / dt, (link.moveTarget.y - at.y) / dt});
                }
            } else {
                rb->ApplyPendingForces();
            }
        }
        for (Collider* c : colliders) {
            Collider::Link& link = c->link_;
            if (link.dirty) continue;
            if (c->gameObject().layer != link.builtLayer) {
                link.builtLayer = c->gameObject().layer;
                // Box2D asks the filter only when a contact is made or flagged, so existing
                // contacts would otherwise go on under the old layer.
                for (b2Fixture* f : link.fixtures) f->Refilter();
            }
            const Transform& t = c->transform();
            const Affine2 world = WorldAffine(t);
            if (link.rigidbody) {
                const Transform& bt = link.rigidbody->transform();
                const Vector3 bp = bt.position();
                // Only the collider's place relative to its body counts: both moving together
                // changes nothing, while a shifted child or a new scale calls for a rebuild. The
                // comparison is with the mapping used at the build, not that of the last step, so
                // slow drift adds up until it passes the tolerance.
                if (!IntoBody(world, {bp.x, bp.y}, bt.rotationZ())
                         .NearlyEquals(link.builtToBody, SHAPE_TOLERANCE)) {
                    link.dirty = pending = true;
                }
                continue;
            }
            const Vector2 position{world.tx, world.ty};
            const float degrees = t.rotationZ();
            if (!IntoBody(world, position, degrees).NearlyEquals(link.builtToBody, SHAPE_TOLERANCE)) {
                link.dirty = pending = true;
            } else if (link.body && (position != link.bodyPosition || degrees != link.bodyAngleDegrees)) {
                // Only the pose differs, so the whole body is moved and its fixtures are kept,
                // which spares rebuilding a long chain.
                link.body->SetTransform({position.x, position.y}, degrees * DEG_TO_RAD);
                link.bodyPosition = position;
                link.bodyAngleDegrees = degrees;
            }
        }
    }

    void WriteBackToTransforms() {
        for (Rigidbody* rb : bodies) {
            Rigidbody::Link& link = rb->link_;
            // Without a move target, a kinematic body takes its pose from the transform, so there
            // is nothing to write back.
            if (!link.body || (rb->isKinematic_ && !link.moveTargetSet)) continue;
            Transform& t = rb->transform();
            const b2Vec2 p = link.body->GetPosition();
            t.SetPosition({p.x, p.y, t.position().z});
            if (!rb->freezeRotation_) t.SetRotationZ(link.body->GetAngle() * RAD_TO_DEG);
            // Read back rather than copied from the body: under a parent, the transform may return
            // a slightly rounded value, and the next sync would mistake that difference for a
            // move.
            link.syncedPosition = t.position();
            link.syncedAngleDegrees = t.rotationZ();
            if (link.moveTargetSet) {
                link.body->SetLinearVelocity({0, 0});
                link.moveTargetSet = false;
            }
        }
    }

    PhysicsWorld& owner;
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<Collider*> colliders;  // registered, in registration order
    std::vector<Rigidbody*> bodies;
    bool pending = false;        // something to build in Flush
    bool bodiesChanged = false;  // which body each collider rides on must be re-checked
    // Bit b of row a is set when layers a and b do not collide; row b then has bit a set too.
    std::array<uint32_t, LAYER_COUNT> ignore{};
    ContactTracker tracker;
    std::vector<PairEvent> events;
    // Scratch space shared by all builds, cleared at the start of each one and valid only until
    // the next.
    ShapePieces pieces;
    std::vector<b2Vec2> chainScratch;
    unsigned long steps = 0;  // simulation steps taken
    std::vector<b2Body*> retiredBodies;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    if (auto* world = engine.GetSystem<PhysicsWorld>()) return *world;
    return *engine.AddSystem(std::make_unique<PhysicsWorld>());
}

void PhysicsWorld::FixedStep(float dt) {
    // Refuses NaN as well as zero and negative steps; the sync divides by dt.
    if (!(dt > 0)) return;
    impl_->Flush();
    impl_->SyncFromTransforms(dt);
    // The first flush creates missing bodies so that the sync can handle them; this one rebuilds
    // the colliders the sync has just found changed, before they are simulated.
    impl_->Flush();
    impl_->world.Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    ++impl_->steps;
    impl_->RemoveRetiredBodies();
    impl_->WriteBackToTransforms();
}

void PhysicsWorld::AfterFixedStep() {
    auto& events = impl_->events;
    events.clear();
    // All events are collected before the first is delivered, because callbacks may change
    // colliders and so the tracker.
    impl_->tracker.CollectEvents(events);
    for (const PairEvent& e : events) ContactDelivery::Deliver(e, *this);
    events.clear();
}

void PhysicsWorld::EndOfFrame() {
    impl_->Flush();
}

void PhysicsWorld::BeforeDestroy(Object& object) {
    if (auto* c = dynamic_cast<Collider*>(&object))
        Unregister(*c);
    else if (auto* rb = dynamic_cast<Rigidbody*>(&object))
        Unregister(*rb);
}

Vector3 PhysicsWorld::gravity() const {
    const b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y, 0};
}

void PhysicsWorld::SetGravity(Vector3 value) {
    // A non-finite x or y leaves the old gravity in place; z is not used.
    if (std::isfinite(value.x) && std::isfinite(value.y)) impl_->world.SetGravity({value.x, value.y});
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= LAYER_COUNT || layer2 < 0 || layer2 >= LAYER_COUNT) return;
    // For layers 3 and 5 this sets bit 5 in row 3, then bit 3 in row 5. With two equal layers the
    // second call repeats the first.
    auto set = [&](int a, int b) {
        uint32_t& row = impl_->ignore[static_cast<size_t>(a)];
        row = ignore ? (row | (1u << b)) : (row & ~(1u << b));
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // Contacts that already exist must be put to the filter again, or they would last until their
    // shapes part.
    for (Collider* c : impl_->colliders)
        for (b2Fixture* f : c->link_.fixtures) f->Refilter();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 >= LAYER_COUNT || layer2 < 0 || layer2 >= LAYER_COUNT) return false;
    return (impl_->ignore[static_cast<size_t>(layer1)] >> layer2) & 1u;
}

// Works in two stages: the ray is cut to the depth that colliders fill, then tested at the point
// where it enters and, failing that, along its projection onto the plane. An infinite maxDistance
// is accepted and shortened to the limit.
bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                           RaycastHit* hit) {
    Flush();
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || !(maxDistance > 0)) return false;
    const float length = direction.Magnitude();
    if (!(length > MIN_RAY_DIRECTION)) return false;
    // With a unit direction, all the t values below are distances along the ray.
    const Vector3 d = direction / length;
    const float limit = std::min(maxDistance, Physics::MAX_RAY_DISTANCE);

    // The part of the ray inside the slab |z| <= HALF_DEPTH that colliders fill.
    float t0 = 0, t1 = limit;
    if (std::fabs(d.z) > 1e-7f) {
        // From z = -10 straight along +z, the ray enters at 9.5 and leaves at 10.5. A ray nearly
        // parallel to the plane skips this division and is either wholly inside the slab or wholly
        // outside.
        float ta = (-HALF_DEPTH - origin.z) / d.z, tb = (HALF_DEPTH - origin.z) / d.z;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        // The slab lies behind the origin or beyond the ray's reach.
        if (t0 > t1) return false;
    } else if (std::fabs(origin.z) > HALF_DEPTH) {
        return false;
    }
    auto fill = [&](Collider* c, Vector3 point, Vector3 normal, float distance) {
        if (!hit) return;
        hit->point = point;
        hit->normal = normal;
        hit->distance = distance;
        hit->collider = c;
        hit->rigidbody = c->link_.rigidbody;
    };

    // Entering the slab through a collider's face (a camera ray into the screen).
    if (t0 > 0) {
        const Vector3 p = origin + d * t0;
        SolidPoint query({p.x, p.y}, layerMask);
        b2AABB box;
        box.lowerBound = {p.x - 1e-4f, p.y - 1e-4f};
        box.upperBound = {p.x + 1e-4f, p.y + 1e-4f};
        impl_->world.QueryAABB(&query, box);
        if (query.hit) {
            // The normal of the face faces back along the ray's z direction.
            fill(query.hit, p, {0, 0, d.z > 0 ? -1.0f : 1.0f}, t0);
            return true;
        }
    }

    const Vector3 from = origin + d * t0, to = origin + d * t1;
    const b2Vec2 a{from.x, from.y}, b{to.x, to.y};
    // A ray straight along z projects to a single point. The entry test above has already dealt
    // with it, and Box2D cannot cast a ray of zero length.
    if (!(b2DistanceSquared(a, b) > MIN_RAY_DIRECTION * MIN_RAY_DIRECTION)) return false;
    ClosestRay ray(layerMask, a);
    impl_->world.RayCast(&ray, a, b);
    if (!ray.hit) return false;
    // The projection is linear, so a fraction of the flat segment is the same fraction of t0 to
    // t1: with t0 = 2, t1 = 10 and a fraction of 0.25 the distance is 4.
    const float distance = t0 + ray.hitFraction * (t1 - t0);
    fill(ray.hit, origin + d * distance, {ray.hitNormal.x, ray.hitNormal.y, 0}, distance);
    return true;
}

void PhysicsWorld::Flush() {
    impl_->Flush();
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider.link_.world) return;
    collider.link_.Reset();
    collider.link_.world = this;
    collider.link_.dirty = true;
    impl_->colliders.push_back(&collider);
    impl_->pending = true;
}

// Does nothing for a collider that is not registered here, so repeated calls are harmless. The
// link is reset last because DestroyFixtures still needs it.
void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.link_.world != this) return;
    impl_->tracker.Forget(&collider);
    impl_->DestroyFixtures(collider);
    std::erase(impl_->colliders, &collider);
    collider.link_.Reset();
}

void PhysicsWorld::MarkDirty(Collider& collider) {
    if (collider.link_.world != this) return;
    collider.link_.dirty = true;
    impl_->pending = true;
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.link_.world) return;
    body.link_ = {};
    body.link_.world = this;
    impl_->bodies.push_back(&body);
    impl_->pending = impl_->bodiesChanged = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.link_.world != this) return;
    if (b2Body* b = body.link_.body) {
        if (!body.isKinematic_) {
            // Saved before the body goes, for CreateBody to use if the rigidbody is registered
            // again.
            const b2Vec2 v = b->GetLinearVelocity();
            body.velocity_ = {v.x, v.y, 0};
            body.angularVelocity_ = b->GetAngularVelocity() * RAD_TO_DEG;
        }
        // The colliders riding on it fall back to static bodies (or an outer rigidbody) at the next build.
        for (Collider* c : impl_->colliders) {
            if (c->link_.rigidbody != &body) continue;
            // DestroyBody frees the fixtures of every collider on the body, so the pointers to
            // them are dropped first; otherwise the next build would destroy them a second time.
            c->link_.fixtures.clear();
            c->link_.body = nullptr;
            c->link_.rigidbody = nullptr;
            c->link_.dirty = true;
        }
        impl_->world.DestroyBody(b);
        for (Collider* c : impl_->colliders)
            if (c->link_.dirty && !c->link_.body) impl_->tracker.ForgetPieces(c);
    } else {
        // No Box2D body was made yet, so only the links that name this rigidbody need clearing.
        for (Collider* c : impl_->colliders)
            if (c->link_.rigidbody == &body) {
                c->link_.rigidbody = nullptr;
                c->link_.dirty = true;
            }
    }
    std::erase(impl_->bodies, &body);
    body.link_ = {};
    impl_->pending = impl_->bodiesChanged = true;
}

}  // namespace engine
