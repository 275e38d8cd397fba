#pragma once
// Internal: turns the simulation's per-piece contact begin/end reports into per-collider-pair
// events. The simulation reports a begin and an end for every fixture and every chain edge, in no
// particular order between neighbours; the tracker counts the touching pieces of each pair and
// reports only the first begin and the last end. Like the host engine's contact offset, a piece
// that stops touching still counts while it stays within CONTACT_OFFSET of the other shape: a body
// riding a curved rail at an imposed speed lifts off by a hair on every convex bend and falls back
// a step later, and that is not a new contact. Nothing here calls game code.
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

    // Appends this step's events (in a stable order) and starts the next step. Allocation-free once
    // the buffers have grown to the scene's number of pairs.
    void CollectEvents(std::vector<PairEvent>& out);

private:
    // A piece that stopped touching, by its fixtures and chain edges (its contact may be gone).
    struct Near {
        b2Fixture* fixtureA;
        int childA;
        b2Fixture* fixtureB;
        int childB;
        ContactPoint closest;  // on the other collider's surface, normal towards pair.a
    };
    struct Pair {
        bool live = false;
        bool trigger = false;
        bool wasTouching = false;  // reported as touching at the end of the previous step
        bool began = false;        // a first piece began during this step
        Collider* a = nullptr;
        Collider* b = nullptr;
        std::vector<b2Contact*> touching;  // touching pieces, oldest first
        std::vector<Near> near;            // pieces that stopped touching but are still close
        // Taken at the first begin of a step: what Enter reports if the pair has separated again
        // by the end of the step.
        int snapshotCount = 0;
        std::array<ContactPoint, Collision::MAX_CONTACT_POINTS> snapshot{};
        Vector3 snapshotVelocity;
    };
    Pair* Find(const Collider* a, const Collider* b);
    // Measures the near pieces again and drops those beyond the offset.
    void UpdateNear(Pair& pair) const;
    Pair& Acquire(Collider* a, Collider* b);
    // Current points of every touching piece, then of the near ones; normals towards pair.a.
    static int GatherPoints(const Pair& pair, std::array<ContactPoint, Collision::MAX_CONTACT_POINTS>& out);
    static Vector3 RelativeVelocity(const Pair& pair, const b2Fixture* fa, const b2Fixture* fb);
    static Vector3 RelativeVelocity(const Pair& pair);

    std::vector<Pair> pairs_;
    b2ContactFilter* filter_ = nullptr;
};

}  // namespace engine
