#include "engine/physics/contact_tracker.hpp"

#include <box2d/b2_distance.h>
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
    p.near.clear();
    p.snapshotCount = 0;
    return p;
}

void ContactTracker::Begin(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* ca = ColliderOf(fa);
    Collider* cb = ColliderOf(fb);
    if (!ca || !cb) return;
    Pair* pair = Find(ca, cb);
    if (!pair) pair = &Acquire(ca, cb);
    pair->trigger = fa->IsSensor() || fb->IsSensor();
    const int ia = contact->GetChildIndexA(), ib = contact->GetChildIndexB();
    std::erase_if(pair->near, [&](const Near& n) {
        return n.fixtureA == fa && n.childA == ia && n.fixtureB == fb && n.childB == ib;
    });
    if (std::find(pair->touching.begin(), pair->touching.end(), contact) == pair->touching.end())
        pair->touching.push_back(contact);
    if (pair->touching.size() == 1 && pair->near.empty() && !pair->wasTouching && !pair->began) {
        pair->began = true;
        pair->snapshotCount = GatherPoints(*pair, pair->snapshot);
        pair->snapshotVelocity = RelativeVelocity(*pair, fa, fb);
    }
}

void ContactTracker::End(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* ca = ColliderOf(fa);
    Collider* cb = ColliderOf(fb);
    if (!ca || !cb) return;
    Pair* pair = Find(ca, cb);
    if (!pair) return;
    const auto it = std::find(pair->touching.begin(), pair->touching.end(), contact);
    if (it == pair->touching.end()) return;
    pair->touching.erase(it);
    // Triggers overlap or not; solid pieces keep counting while they stay close.
    if (!pair->trigger)
        pair->near.push_back({fa, contact->GetChildIndexA(), fb, contact->GetChildIndexB(), {}});
}

void ContactTracker::Forget(const Collider* collider) {
    for (Pair& p : pairs_)
        if (p.live && (p.a == collider || p.b == collider)) {
            p.live = false;
            p.touching.clear();
            p.near.clear();
        }
}

void ContactTracker::ForgetPieces(const Collider* collider) {
    for (Pair& p : pairs_)
        if (p.live && (p.a == collider || p.b == collider)) p.near.clear();
}

void ContactTracker::UpdateNear(Pair& pair) const {
    std::erase_if(pair.near, [&](Near& n) {
        // The simulation makes contacts only with a dynamic body, and only between layers that collide.
        if (n.fixtureA->GetBody()->GetType() != b2_dynamicBody &&
            n.fixtureB->GetBody()->GetType() != b2_dynamicBody)
            return true;
        if (filter_ && !filter_->ShouldCollide(n.fixtureA, n.fixtureB)) return true;
        b2DistanceInput input;
        input.proxyA.Set(n.fixtureA->GetShape(), n.childA);
        input.proxyB.Set(n.fixtureB->GetShape(), n.childB);
        input.transformA = n.fixtureA->GetBody()->GetTransform();
        input.transformB = n.fixtureB->GetBody()->GetTransform();
        input.useRadii = true;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        // Overlapping yet not touching: behind a one-sided chain edge, which is no contact at all.
        if (!(output.distance > 0 && output.distance <= CONTACT_OFFSET)) return true;
        // Witness points on both surfaces; the normal runs from the other collider to pair.a.
        const bool aIsA = ColliderOf(n.fixtureA) == pair.a;
        const b2Vec2 onA = aIsA ? output.pointA : output.pointB;
        const b2Vec2 onB = aIsA ? output.pointB : output.pointA;
        b2Vec2 normal = onA - onB;
        if (normal.Normalize() < b2_epsilon) return false;  // keeps its last normal
        n.closest.point = {onB.x, onB.y, 0};
        n.closest.normal = {normal.x, normal.y, 0};
        n.closest.separation = output.distance;
        return false;
    });
}

Vector3 ContactTracker::RelativeVelocity(const Pair& pair, const b2Fixture* fa, const b2Fixture* fb) {
    if (ColliderOf(fa) != pair.a) std::swap(fa, fb);
    return VelocityOf(fb) - VelocityOf(fa);
}

Vector3 ContactTracker::RelativeVelocity(const Pair& pair) {
    if (!pair.touching.empty())
        return RelativeVelocity(pair, pair.touching.front()->GetFixtureA(),
                                pair.touching.front()->GetFixtureB());
    if (!pair.near.empty())
        return RelativeVelocity(pair, pair.near.front().fixtureA, pair.near.front().fixtureB);
    return {};
}

int ContactTracker::GatherPoints(const Pair& pair,
                                 std::array<ContactPoint, Collision::MAX_CONTACT_POINTS>& out) {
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
    for (const Near& n : pair.near) {
        if (count >= Collision::MAX_CONTACT_POINTS) break;
        if (n.closest.normal == Vector3{}) continue;  // not measured yet
        out[static_cast<size_t>(count++)] = n.closest;
    }
    return count;
}

void ContactTracker::CollectEvents(std::vector<PairEvent>& out) {
    for (Pair& p : pairs_) {
        if (!p.live) continue;
        UpdateNear(p);
        const bool touching = !p.touching.empty() || !p.near.empty();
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
            e.velocityOfBRelativeToA = p.began ? p.snapshotVelocity : RelativeVelocity(p);
            p.wasTouching = true;
        } else if (touching) {
            if (!p.trigger) {
                PairEvent& e = emit(PairEvent::Kind::Stay);
                e.contactCount = GatherPoints(p, e.contacts);
                e.velocityOfBRelativeToA = RelativeVelocity(p);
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
