#include "engine/physics/contact_tracker.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/collider.hpp"

namespace engine {

namespace {

Collider* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

Vector3 VelocityOf(const b2Fixture* fixture) {
    const b2Vec2 v = fixture->GetBody()->GetLinearVelocity();
    return {v.x, v.y, 0};
}

}  // namespace

ContactTracker::Pair* ContactTracker::Find(const Collider* a, const Collider* b) {
    for (Pair& p : pairs_)
        if (p.live && ((p.a == a && p.b == b) || (p.a == b && p.b == a))) return &p;
    return nullptr;
}

ContactTracker::Pair& ContactTracker::Acquire(Collider* a, Collider* b) {
    auto it = std::find_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return !p.live; });
    Pair& p = it != pairs_.end() ? *it : pairs_.emplace_back();
    p.live = true;
    p.trigger = false;
    p.wasTouching = false;
    p.began = false;
    p.a = a;
    p.b = b;
    p.touching.clear();  // keeps its capacity: reused slots allocate nothing
    p.snapshotCount = 0;
    return p;
}

void ContactTracker::Begin(b2Contact* contact) {
    Collider* ca = ColliderOf(contact->GetFixtureA());
    Collider* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb) return;
    Pair* pair = Find(ca, cb);
    if (!pair) pair = &Acquire(ca, cb);
    pair->trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (std::find(pair->touching.begin(), pair->touching.end(), contact) == pair->touching.end())
        pair->touching.push_back(contact);
    if (pair->touching.size() == 1 && !pair->wasTouching && !pair->began) {
        pair->began = true;
        pair->snapshotCount = GatherPoints(*pair, pair->snapshot);
        pair->snapshotVelocity = RelativeVelocity(*pair, contact);
    }
}

void ContactTracker::End(b2Contact* contact) {
    Collider* ca = ColliderOf(contact->GetFixtureA());
    Collider* cb = ColliderOf(contact->GetFixtureB());
    if (!ca || !cb) return;
    Pair* pair = Find(ca, cb);
    if (!pair) return;
    std::erase(pair->touching, contact);
}

void ContactTracker::Forget(const Collider* collider) {
    for (Pair& p : pairs_)
        if (p.live && (p.a == collider || p.b == collider)) {
            p.live = false;
            p.touching.clear();
        }
}

Vector3 ContactTracker::RelativeVelocity(const Pair& pair, const b2Contact* contact) {
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    if (ColliderOf(fa) != pair.a) std::swap(fa, fb);
    return VelocityOf(fb) - VelocityOf(fa);
}

int ContactTracker::GatherPoints(const Pair& pair, std::array<ContactPoint, Collision::MAX_CONTACT_POINTS>& out) {
    int count = 0;
    for (b2Contact* contact : pair.touching) {
        const b2Manifold* manifold = contact->GetManifold();
        if (manifold->pointCount == 0) continue;
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        // The manifold's normal points from fixture A to fixture B; ours points towards pair.a.
        const float sign = ColliderOf(contact->GetFixtureA()) == pair.a ? -1.0f : 1.0f;
        for (int i = 0; i < manifold->pointCount && count < Collision::MAX_CONTACT_POINTS; ++i) {
            ContactPoint& cp = out[static_cast<size_t>(count++)];
            cp.point = {world.points[i].x, world.points[i].y, 0};
            cp.normal = {world.normal.x * sign, world.normal.y * sign, 0};
            cp.separation = world.separations[i];
            cp.thisCollider = cp.otherCollider = nullptr;
        }
    }
    return count;
}

void ContactTracker::CollectEvents(std::vector<PairEvent>& out) {
    for (Pair& p : pairs_) {
        if (!p.live) continue;
        const bool touching = !p.touching.empty();
        auto emit = [&](PairEvent::Kind kind) -> PairEvent& {
            PairEvent& e = out.emplace_back();
            e.kind = kind;
            e.trigger = p.trigger;
            e.a = p.a;
            e.b = p.b;
            e.contactCount = 0;
            e.velocityOfBRelativeToA = {};
            return e;
        };
        if (touching && !p.wasTouching) {
            PairEvent& e = emit(PairEvent::Kind::Enter);
            e.contactCount = GatherPoints(p, e.contacts);
            if (e.contactCount == 0 && p.snapshotCount > 0) {
                e.contacts = p.snapshot;
                e.contactCount = p.snapshotCount;
            }
            e.velocityOfBRelativeToA = p.began ? p.snapshotVelocity : RelativeVelocity(p, p.touching.front());
            p.wasTouching = true;
        } else if (touching) {
            if (!p.trigger) {
                PairEvent& e = emit(PairEvent::Kind::Stay);
                e.contactCount = GatherPoints(p, e.contacts);
                e.velocityOfBRelativeToA = RelativeVelocity(p, p.touching.front());
            }
        } else if (p.wasTouching) {
            emit(PairEvent::Kind::Exit);
        } else if (p.began) {  // touched and separated within the step
            PairEvent& e = emit(PairEvent::Kind::Enter);
            e.contacts = p.snapshot;
            e.contactCount = p.snapshotCount;
            e.velocityOfBRelativeToA = p.snapshotVelocity;
            emit(PairEvent::Kind::Exit);
        }
        p.began = false;
        p.snapshotCount = 0;
        if (!touching) {
            p.live = false;
            p.wasTouching = false;
        }
    }
}

}  // namespace engine
