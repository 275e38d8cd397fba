/*
 * Folds piece-by-piece contact reports into one slot per unordered collider pair, then turns slot
 * state into events. Begin and End edit a slot's list of touching contacts while the simulation
 * reports them. CollectEvents, meant to run once after each step, compares that list, or a fresh
 * distance measurement for solid pairs that just let go, with what was reported last time, and
 * emits Enter, Stay or Exit. Vectors kept in a slot are oriented to its a and b, whichever way
 * round a contact holds its fixtures. Slots hold raw fixture and contact pointers, so Forget and
 * ForgetPieces must run when colliders leave or are rebuilt.
 */
#include "engine/physics/contact_tracker.hpp"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/collider.hpp"

namespace engine {

namespace {

// Null when the fixture carries no collider; Begin and End ignore such contacts.
Collider* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

Vector3 VelocityOf(const b2Fixture* fixture) {
    const b2Vec2 v = fixture->GetBody()->GetLinearVelocity();
    return {v.x, v.y, 0};
}

}  // namespace

// Matches either order, because two contacts of the same colliders can list their fixtures the
// other way round.
ContactTracker::Pair* ContactTracker::Find(const Collider* a, const Collider* b) {
    for (Pair& p : pairs_)
        if (p.live && ((p.a == a && p.b == b) || (p.a == b && p.b == a))) return &p;
    return nullptr;
}

// Only slots added here get room for `pieces`; those already in the list keep the capacity they
// have. The new slots are not live, so Acquire hands them out first.
void ContactTracker::Reserve(size_t pairs, size_t pieces) {
    pairs_.reserve(pairs);
    while (pairs_.size() < pairs) pairs_.emplace_back().touching.reserve(pieces);
}

// Takes the first free slot and resets what the previous pair left in it. Growing the list can
// move every slot, so a Pair pointer obtained earlier must not be used after this call.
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
    p.near = {};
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
    // Read before the reset on the next line: landing on a new piece while still near continues
    // the old contact and must not count as a first touch.
    const bool wasNear = pair->near.active;
    pair->near = {};  // a touching piece speaks for the pair
    // A contact is listed once at most. End erases a single entry, so a duplicate would keep the
    // pair touching for good.
    if (std::find(pair->touching.begin(), pair->touching.end(), contact) == pair->touching.end())
        pair->touching.push_back(contact);
    // Only the first touch of a new pair in a step takes the snapshot. The velocity is read now
    // because solving the contact changes it; CollectEvents would find the speed after the impact.
    if (pair->touching.size() == 1 && !wasNear && !pair->wasTouching && !pair->began) {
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
    // A contact that is not listed, or whose pair Forget has already dropped, changes nothing.
    if (it == pair->touching.end()) return;
    pair->touching.erase(it);
    // Triggers overlap or not; solid pairs keep counting while they stay close.
    if (!pair->trigger && pair->touching.empty() && !pair->near.active) {
        // The near fixtures must follow the slot's order, not the contact's, since MeasureClosest
        // looks for pair.a's pieces on fixtureA's body.
        const bool aIsA = ca == pair->a;
        pair->near.active = true;
        pair->near.fixtureA = aIsA ? fa : fb;
        pair->near.fixtureB = aIsA ? fb : fa;
    }
}

void ContactTracker::Forget(const Collider* collider) {
    for (Pair& p : pairs_)
        if (p.live && (p.a == collider || p.b == collider)) {
            // Freeing the slot is what suppresses the Exit, as CollectEvents skips slots that are
            // not live.
            p.live = false;
            p.touching.clear();
            p.near = {};
        }
}

// The pair stays live and keeps wasTouching, so a rebuilt shape that touches again before the next
// CollectEvents goes on without a second Enter.
void ContactTracker::ForgetPieces(const Collider* collider) {
    for (Pair& p : pairs_)
        if (p.live && (p.a == collider || p.b == collider)) p.near = {};
}

namespace {

// Centre of a shape in world coordinates, for telling which side of a chain edge it lies on.
b2Vec2 CentreOf(const b2Fixture* fixture) {
    b2MassData mass;
    // The density of 1 is arbitrary, as the centre does not depend on it. A chain has no mass and
    // yields its body's origin.
    fixture->GetShape()->ComputeMass(&mass, 1);
    return b2Mul(fixture->GetBody()->GetTransform(), mass.center);
}

// Cheap rejection before the exact distance query. With a margin of 0.02, boxes 0.015 apart pass
// and boxes 0.03 apart on either axis do not.
bool Overlap(const b2AABB& a, const b2AABB& b, float margin) {
    return a.lowerBound.x - margin <= b.upperBound.x && b.lowerBound.x - margin <= a.upperBound.x &&
           a.lowerBound.y - margin <= b.upperBound.y && b.lowerBound.y - margin <= a.upperBound.y;
}

// A chain edge is solid from its outer side only: a shape whose centre lies behind it is inside
// the loop (or fell through), which is no contact at all. Gives the edge's outer normal in world
// coordinates.
bool InFrontOfChainEdge(const b2Fixture* chain, int child, b2Vec2 centre, b2Vec2& outward) {
    // `outward` is left untouched for other shapes; the zero vector passed in by Closest then
    // means that there is no edge normal.
    if (chain->GetType() != b2Shape::e_chain) return true;
    b2EdgeShape edge;
    static_cast<const b2ChainShape*>(chain->GetShape())->GetChildEdge(&edge, child);
    const b2Transform& xf = chain->GetBody()->GetTransform();
    const b2Vec2 e = edge.m_vertex2 - edge.m_vertex1;
    // The outer side lies to the right of the edge's direction. An edge from (0,0) to (1,0) gives
    // (0,-1), so a centre at (0.5,-1) is in front; run the edge the other way and the upper side
    // is the solid one.
    b2Vec2 n(e.y, -e.x);
    n.Normalize();
    outward = b2Mul(xf.q, n);
    return b2Dot(n, b2MulT(xf, centre) - edge.m_vertex1) >= 0;
}

}  // namespace

// `best` carries over between calls, so the result is true only if this fixture pair beats all
// those measured before it. `fa` must belong to pair.a for the normal to point the right way.
bool ContactTracker::Closest(b2Fixture* fa, b2Fixture* fb, float& best, ContactPoint& closest) const {
    if (fa->IsSensor() || fb->IsSensor()) return false;
    if (filter_ && !filter_->ShouldCollide(fa, fb)) return false;
    const b2Transform& xa = fa->GetBody()->GetTransform();
    const b2Transform& xb = fb->GetBody()->GetTransform();
    const b2Vec2 centreA = CentreOf(fa), centreB = CentreOf(fb);
    bool found = false;
    for (int ia = 0; ia < fa->GetShape()->GetChildCount(); ++ia) {
        b2AABB boxA;
        fa->GetShape()->ComputeAABB(&boxA, xa, ia);
        for (int ib = 0; ib < fb->GetShape()->GetChildCount(); ++ib) {
            b2AABB boxB;
            fb->GetShape()->ComputeAABB(&boxB, xb, ib);
            if (!Overlap(boxA, boxB, CONTACT_OFFSET)) continue;
            b2Vec2 outwardA(0, 0), outwardB(0, 0);
            if (!InFrontOfChainEdge(fa, ia, centreB, outwardA) ||
                !InFrontOfChainEdge(fb, ib, centreA, outwardB))
                continue;
            b2DistanceInput input;
            input.proxyA.Set(fa->GetShape(), ia);
            input.proxyB.Set(fb->GetShape(), ib);
            input.transformA = xa;
            input.transformB = xb;
            // Distances run between the outer surfaces, skins included, and are 0 for overlapping
            // shapes, never negative.
            input.useRadii = true;
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            // Written as a negated comparison so that a NaN distance is rejected too.
            if (!(output.distance <= CONTACT_OFFSET) || output.distance >= best) continue;
            // Witness points on both surfaces; the normal runs from pair.b to pair.a. Shapes that
            // already overlap (they touch at the next step) take a chain edge's outer normal.
            b2Vec2 normal = output.pointA - output.pointB;
            // With coinciding witness points the difference has no direction. B's outer normal
            // already runs from b to a, while A's runs from a to b and is negated. Shapes without
            // an edge use the line between centres, and are skipped if those coincide as well.
            if (normal.Normalize() < b2_epsilon) {
                if (outwardB.LengthSquared() > 0)
                    normal = outwardB;
                else if (outwardA.LengthSquared() > 0)
                    normal = -outwardA;
                else
                    normal = centreA - centreB;
                if (normal.Normalize() < b2_epsilon) continue;
            }
            best = output.distance;
            closest.point = {output.pointB.x, output.pointB.y, 0};
            closest.normal = {normal.x, normal.y, 0};
            closest.separation = output.distance;
            found = true;
        }
    }
    return found;
}

bool ContactTracker::MeasureClosest(const Pair& pair, const b2Fixture* sampleA, const b2Fixture* sampleB,
                                    ContactPoint& closest) const {
    b2Body* bodyA = const_cast<b2Fixture*>(sampleA)->GetBody();
    b2Body* bodyB = const_cast<b2Fixture*>(sampleB)->GetBody();
    // The simulation makes contacts only with a dynamic body.
    if (bodyA->GetType() != b2_dynamicBody && bodyB->GetType() != b2_dynamicBody) return false;
    // Merely a starting value above the limit that Closest enforces. Starting at CONTACT_OFFSET
    // itself would reject a gap of exactly 0.02, because Closest demands a distance below `best`.
    float best = CONTACT_OFFSET * 2;
    bool found = false;
    // A body may carry several colliders, so pieces of others are passed over. Every matching
    // combination is tried, even after a hit, since a later one may be closer.
    for (b2Fixture* fa = bodyA->GetFixtureList(); fa; fa = fa->GetNext()) {
        if (ColliderOf(fa) != pair.a) continue;
        for (b2Fixture* fb = bodyB->GetFixtureList(); fb; fb = fb->GetNext())
            if (ColliderOf(fb) == pair.b) found |= Closest(fa, fb, best, closest);
    }
    return found;
}

void ContactTracker::UpdateNear(Pair& pair) const {
    Near& n = pair.near;
    if (!n.active) return;
    ContactPoint closest;
    if (!MeasureClosest(pair, n.fixtureA, n.fixtureB, closest)) {
        // Clearing it leaves the pair with nothing touching, so the CollectEvents pass that called
        // this reports the Exit.
        n = {};
        return;
    }
    n.measured = true;
    n.closest = closest;
}

Vector3 ContactTracker::RelativeVelocity(const Pair& pair, const b2Fixture* fa, const b2Fixture* fb) {
    // The result is always b minus a: with a falling at (0,-5) onto a resting b it is (0,5). Only
    // linear velocity counts, not spin.
    if (ColliderOf(fa) != pair.a) std::swap(fa, fb);
    return VelocityOf(fb) - VelocityOf(fa);
}

Vector3 ContactTracker::RelativeVelocity(const Pair& pair) {
    if (!pair.touching.empty())
        return RelativeVelocity(pair, pair.touching.front()->GetFixtureA(),
                                pair.touching.front()->GetFixtureB());
    if (pair.near.active) return RelativeVelocity(pair, pair.near.fixtureA, pair.near.fixtureB);
    return {};
}

int ContactTracker::GatherPoints(const Pair& pair,
                                 std::array<ContactPoint, Collision::MAX_CONTACT_POINTS>& out) const {
    // Closest first: a piece being left still touches by the library's reckoning while the body
    // already presses on its neighbour, and the piece pressed on is the surface that matters.
    int count = 0;
    // Insertion into a sorted list: with -0.01 and 0.005 held, a new 0 shifts 0.005 up and lands
    // between them. Once all 8 places are taken, a closer point pushes out the last and a farther
    // one is dropped.
    auto keep = [&](const ContactPoint& cp) {
        int at = count;
        if (count < Collision::MAX_CONTACT_POINTS)
            ++count;
        else if (cp.separation < out[static_cast<size_t>(count - 1)].separation)
            at = count - 1;
        else
            return;
        for (; at > 0 && cp.separation < out[static_cast<size_t>(at - 1)].separation; --at)
            out[static_cast<size_t>(at)] = out[static_cast<size_t>(at - 1)];
        out[static_cast<size_t>(at)] = cp;
    };
    // The library's manifolds date from before the step moved the bodies: a body that has slid past
    // a chain's vertex would report the vertex's skewed normal. Each piece is measured again where
    // the bodies stand now.
    for (b2Contact* contact : pair.touching) {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        const b2Transform& xa = fa->GetBody()->GetTransform();
        const b2Transform& xb = fb->GetBody()->GetTransform();
        b2Manifold manifold;
        // Fills a local manifold from the current transforms and leaves the contact's stored one
        // alone, which the last fallback below still needs.
        contact->Evaluate(&manifold, xa, xb);
        if (manifold.pointCount == 0) continue;  // let go since; its end comes at the next step
        b2WorldManifold world;
        world.Initialize(&manifold, xa, fa->GetShape()->m_radius, xb, fb->GetShape()->m_radius);
        // The manifold's normal points from fixture A to fixture B; ours points towards pair.a.
        const float sign = ColliderOf(fa) == pair.a ? -1.0f : 1.0f;
        for (int i = 0; i < manifold.pointCount; ++i) {
            ContactPoint cp;
            cp.point = {world.points[i].x, world.points[i].y, 0};
            cp.normal = {world.normal.x * sign, world.normal.y * sign, 0};
            cp.separation = world.separations[i];
            keep(cp);
        }
    }
    // Begin clears the near state and End sets it only when no piece is left, so this point does
    // not mix with those of touching pieces.
    if (pair.near.active && pair.near.measured) keep(pair.near.closest);
    if (count > 0 || pair.touching.empty()) return count;
    // Every touching piece has let go during the step: the closest part within the offset speaks
    // for them, else what the library last measured.
    b2Fixture* fa = pair.touching.front()->GetFixtureA();
    b2Fixture* fb = pair.touching.front()->GetFixtureB();
    // MeasureClosest expects its first sample on pair.a's body.
    if (ColliderOf(fa) != pair.a) std::swap(fa, fb);
    ContactPoint closest;
    if (MeasureClosest(pair, fa, fb, closest)) {
        keep(closest);
        return count;
    }
    for (b2Contact* contact : pair.touching) {
        const b2Manifold* manifold = contact->GetManifold();
        b2WorldManifold world;
        contact->GetWorldManifold(&world);
        const float sign = ColliderOf(contact->GetFixtureA()) == pair.a ? -1.0f : 1.0f;
        for (int i = 0; i < manifold->pointCount; ++i) {
            ContactPoint cp;
            cp.point = {world.points[i].x, world.points[i].y, 0};
            cp.normal = {world.normal.x * sign, world.normal.y * sign, 0};
            cp.separation = world.separations[i];
            keep(cp);
        }
    }
    return count;
}

// Events are appended in slot order and `out` is not cleared here.
void ContactTracker::CollectEvents(std::vector<PairEvent>& out) {
    for (Pair& p : pairs_) {
        if (!p.live) continue;
        // Must precede the `touching` test, which relies on near pairs out of reach having been
        // dropped.
        UpdateNear(p);
        const bool touching = !p.touching.empty() || p.near.active;
        // The returned reference lasts only until the next emit, which may reallocate `out`.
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
            // The pieces may have parted since the touch began; the points taken at that moment
            // then stand in.
            if (e.contactCount == 0 && p.snapshotCount > 0) {
                e.contacts = p.snapshot;
                e.contactCount = p.snapshotCount;
            }
            e.velocityOfBRelativeToA = p.began ? p.snapshotVelocity : RelativeVelocity(p);
            p.wasTouching = true;
        } else if (touching) {
            // Triggers get no Stay, only Enter and Exit.
            if (!p.trigger) {
                PairEvent& e = emit(PairEvent::Kind::Stay);
                e.contactCount = GatherPoints(p, e.contacts);
                e.velocityOfBRelativeToA = RelativeVelocity(p);
            }
        } else if (p.wasTouching) {
            emit(PairEvent::Kind::Exit);
        } else if (p.began) {  // touched and separated within the step
            // Without this branch a touch that begins and ends between two calls would go
            // unreported. The snapshot supplies its data, as the bodies are apart by now.
            PairEvent& e = emit(PairEvent::Kind::Enter);
            e.contacts = p.snapshot;
            e.contactCount = p.snapshotCount;
            e.velocityOfBRelativeToA = p.snapshotVelocity;
            emit(PairEvent::Kind::Exit);
        }
        p.began = false;
        p.snapshotCount = 0;
        // Frees the slot for Acquire, whose reuse keeps the capacity of its contact list.
        if (!touching) {
            p.live = false;
            p.wasTouching = false;
        }
    }
}

}  // namespace engine
