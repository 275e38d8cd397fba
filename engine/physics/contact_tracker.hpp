#pragma once
// Internal: turns the simulation's per-piece contact begin/end reports into per-collider-pair
// events. The simulation reports a begin and an end for every fixture and every chain edge, in no
// particular order between neighbours; the tracker counts the touching pieces of each pair and
// reports only the first begin and the last end. A pair whose last piece stopped touching still
// counts while any part of the two colliders stays within CONTACT_OFFSET of the other: a body
// riding a curved chain at an imposed speed lifts off by a hair
// on every convex bend and lands on the next chain edge a step or two later, and that is not a new
// contact. The whole collider is measured, not only the piece being left: on a bend the next edge
// is the near one, and it has not touched yet. Nothing here calls game code.
#include <array>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/physics/collision.hpp"

class b2Contact;
class b2ContactFilter;
class b2Fixture;

namespace engine {

class Collider;

struct PairEvent {
    enum class Kind { Enter, Stay, Exit };
    Kind kind = Kind::Enter;
    bool trigger = false;
    Ref<Collider> a, b;
    // Points with normals pointing from b towards a; thisCollider/otherCollider are left empty.
    int contactCount = 0;
    std::array<ContactPoint, Collision::MAX_CONTACT_POINTS> contacts{};
    Vector3 velocityOfBRelativeToA;
};

class ContactTracker {
public:
    // Separation (beyond the shapes' skins) up to which a piece that stopped touching still counts.
    static constexpr float CONTACT_OFFSET = 0.02f;

    // Near pieces count only while this filter would let them collide.
    void SetFilter(b2ContactFilter* filter) { filter_ = filter; }
    void Begin(b2Contact* contact);
    void End(b2Contact* contact);
    // Drops every pair of a collider that leaves the world, without events.
    void Forget(const Collider* collider);
    // The collider's fixtures are about to be destroyed (it stays in the world): drop what refers to them.
    void ForgetPieces(const Collider* collider);
    void Clear() { pairs_.clear(); }
    // Makes room for `pairs` pairs of up to `pieces` touching pieces each, so that contacts
    // beginning while a level plays find a free slot instead of growing the list.
    void Reserve(size_t pairs, size_t pieces);

    // Appends this step's events (in a stable order) and starts the next step. Allocation-free once
    // the buffers have grown to the scene's number of pairs.
    void CollectEvents(std::vector<PairEvent>& out);

private:
    // A pair none of whose pieces touches any more but which may still be close. The fixtures are
    // one of each collider, to find their bodies; every fixture of both colliders is measured.
    struct Near {
        bool active = false;
        b2Fixture* fixtureA = nullptr;  // of pair.a
        b2Fixture* fixtureB = nullptr;  // of pair.b
        bool measured = false;
        ContactPoint closest;  // on pair.b's surface, normal towards pair.a
    };
    struct Pair {
        bool live = false;
        bool trigger = false;
        bool wasTouching = false;  // reported as touching at the end of the previous step
        bool began = false;        // a first piece began during this step
        Collider* a = nullptr;
        Collider* b = nullptr;
        std::vector<b2Contact*> touching;  // touching pieces, oldest first
        Near near;                         // no piece touching, yet still close
        // Taken at the first begin of a step: what Enter reports if the pair has separated again
        // by the end of the step.
        int snapshotCount = 0;
        std::array<ContactPoint, Collision::MAX_CONTACT_POINTS> snapshot{};
        Vector3 snapshotVelocity;
    };
    Pair* Find(const Collider* a, const Collider* b);
    // Measures a near pair again over both colliders' pieces within reach and drops it when none
    // lies within the offset on its front side.
    void UpdateNear(Pair& pair) const;
    // Closest separation in [0, CONTACT_OFFSET] between two fixtures' pieces; false when none.
    bool Closest(b2Fixture* fa, b2Fixture* fb, float& best, ContactPoint& closest) const;
    Pair& Acquire(Collider* a, Collider* b);
    // Current points of every touching piece (or the near one), closest first; normals towards pair.a.
    int GatherPoints(const Pair& pair, std::array<ContactPoint, Collision::MAX_CONTACT_POINTS>& out) const;
    // The closest part of the pair's two colliders (every piece of each) within the offset.
    bool MeasureClosest(const Pair& pair, const b2Fixture* sampleA, const b2Fixture* sampleB,
                        ContactPoint& closest) const;
    static Vector3 RelativeVelocity(const Pair& pair, const b2Fixture* fa, const b2Fixture* fb);
    static Vector3 RelativeVelocity(const Pair& pair);

    std::vector<Pair> pairs_;
    b2ContactFilter* filter_ = nullptr;
};

}  // namespace engine
