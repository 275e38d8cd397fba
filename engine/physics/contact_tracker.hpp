#pragma once
// Internal: turns the simulation's per-piece contact begin/end reports into per-collider-pair
// events. The simulation reports a begin and an end for every fixture and every chain edge, in no
// particular order between neighbours; the tracker counts the touching pieces of each pair and
// reports only the first begin and the last end. Nothing here calls game code.
#include <array>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/physics/collision.hpp"

class b2Contact;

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
    void Begin(b2Contact* contact);
    void End(b2Contact* contact);
    // Drops every pair of a collider that leaves the world, without events.
    void Forget(const Collider* collider);
    void Clear() { pairs_.clear(); }

    // Appends this step's events (in a stable order) and starts the next step. Allocation-free once
    // the buffers have grown to the scene's number of pairs.
    void CollectEvents(std::vector<PairEvent>& out);

private:
    struct Pair {
        bool live = false;
        bool trigger = false;
        bool wasTouching = false;  // reported as touching at the end of the previous step
        bool began = false;        // a first piece began during this step
        Collider* a = nullptr;
        Collider* b = nullptr;
        std::vector<b2Contact*> touching;  // touching pieces, oldest first
        // Taken at the first begin of a step: what Enter reports if the pair has separated again
        // by the end of the step.
        int snapshotCount = 0;
        std::array<ContactPoint, Collision::MAX_CONTACT_POINTS> snapshot{};
        Vector3 snapshotVelocity;
    };
    Pair* Find(const Collider* a, const Collider* b);
    Pair& Acquire(Collider* a, Collider* b);
    // Current points of every touching piece, normals towards pair.a.
    static int GatherPoints(const Pair& pair, std::array<ContactPoint, Collision::MAX_CONTACT_POINTS>& out);
    static Vector3 RelativeVelocity(const Pair& pair, const b2Contact* contact);

    std::vector<Pair> pairs_;
};

}  // namespace engine
