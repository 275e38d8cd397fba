/*
 * Contact callbacks choose between riding, bouncing and death, and leave a ride's state in
 * currentRail, velocityDir, velocitySign and overLine. FixedUpdate reads that state at the next
 * step, either imposing the ride's velocity or capping the free one. SetUpValues has to run before
 * a throw, because the forces and speeds start at zero. The throw and its prediction share
 * ThrowForce and CappedVelocity, so a change to either helper reaches both.
 */
#include "src/actors/rail_entity.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "src/actors/heart_controller.hpp"
#include "src/common/constants.hpp"
#include "src/drawing/rail_object.hpp"

namespace game {

namespace {

// Needs a unit n: d (1,-1,0) on n (0,1,0) has dot product -1 and gives (1,1,0). Flipping the sign
// of n changes nothing.
Vector3 Reflect(Vector3 d, Vector3 n) {
    return d - n * (2 * Vector3::Dot(n, d));
}

// Slows one velocity component that is over the cap by a fixed amount per step.
float CapComponent(float v, float cap, float step) {
    // The result may land just under the cap: with cap 10 and step 0.5, 10.2 becomes 9.7.
    if (v > cap) return v - step;
    if (v < -cap) return v + step;
    return v;
}

}  // namespace

void RailEntity::SetUpValues(float initialForce_, float bounceForce_, float speed_, float maxSpeed_,
                             float deceleration_) {
    initialForce = initialForce_;
    bounceForce = bounceForce_;
    speed = speed_;
    maxSpeed = maxSpeed_;
    deceleration = deceleration_;
}

void RailEntity::AddImpulse() {
    if (!rb) return;
    // Must precede AddForce, which a kinematic body would ignore.
    rb->SetIsKinematic(false);
    rb->SetUseGravity(true);
    rb->AddForce(ThrowForce());
}

Vector3 RailEntity::ThrowForce() const {
    return transform().right().Normalized() * initialForce;
}

std::vector<Vector3> RailEntity::PredictThrow(float seconds) const {
    std::vector<Vector3> path;
    if (!rb) return path;
    const float dt = engine::Time::fixedDeltaTime();
    // With a zero step the loop below would never advance.
    if (!(dt > 0)) return path;
    Vector3 p = rb->position(), v;
    Vector3 force = ThrowForce();  // over the first step only, as AddForce gives it
    // The half step of slack absorbs rounding in the summed t: 0.1 seconds at 0.02 gives five
    // points, the last one included.
    for (float t = dt; t <= seconds + dt / 2; t += dt) {
        v = CappedVelocity(v);  // the body's FixedUpdate, before the world's step
        rb->PredictFreeStep(p, v, force, dt);
        force = {};
        path.push_back(p);
    }
    return path;
}

void RailEntity::AddImpulse(Vector3 dirForce, float force) {
    if (rb) rb->AddForce(dirForce * force);
}

void RailEntity::SetKinematic() {
    if (rb) {
        rb->SetVelocity(Vector3::zero());  // before the flag: kinematic bodies ignore velocity writes
        rb->SetIsKinematic(true);
    }
    // SetKinematic leaves overLine set, so a frozen rider's GetVelocity still reads this and now
    // reports zero.
    velocityDir = Vector3::zero();
}

Vector3 RailEntity::GetVelocity() const {
    // A riding body's velocity after a step still carries that step's gravity, which the next step
    // discards: read as the heart's motion it would flip its face at every seam near the threshold.
    if (overLine) return velocityDir * velocitySign * speed;
    return rb ? rb->velocity() : Vector3{};
}

void RailEntity::FixedUpdate() {
    if (!rb) return;
    if (overLine)
        rb->SetVelocity(velocityDir * velocitySign * speed);
    else
        CheckMaxVelocity();
}

void RailEntity::CheckMaxVelocity() {
    rb->SetVelocity(CappedVelocity(rb->velocity()));
}

Vector3 RailEntity::CappedVelocity(Vector3 v) const {
    const float step = deceleration * engine::Time::fixedDeltaTime();
    v.y = CapComponent(v.y, maxSpeed, step);
    v.x = CapComponent(v.x, maxSpeed, step);
    return v;
}

void RailEntity::Update() {
    if (bounceTimer) bounceTimer->Update(engine::Time::deltaTime());
}

void RailEntity::FixPosition(Vector3 railDir) {
    if (!fixPosition) return;
    Vector3 offset = Vector3::Cross(Forward(), railDir);
    // Flipping both keeps velocityDir × velocitySign along the rail: for railDir (1,0,0) and sign
    // -1, velocityDir becomes (-1,0,0) and the product is (1,0,0) again.
    if (velocitySign < 0) {
        offset = -offset;
        railDir = -railDir;
    }
    velocityDir = railDir;
    transform().localPosition += offset * FIX_OFFSET;
}

void RailEntity::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    const engine::GameObject& other = *collision.gameObject;
    if (other.CompareTag(Constants::RAIL_TAG)) {
        auto* rail = other.GetComponent<RailObject>();
        if (rail && collision.contactCount > 0) BeginRide(*rail, collision.GetContact(0));
    } else if (other.CompareTag(Constants::OBSTACLE_TAG)) {
        // A new contact gets a fresh timer and bounces at once; the gate only delays repeats from
        // OnCollisionStay.
        bounceTimer = RealTimeTimer(BOUNCE_GATE_SECONDS, TimeUnit::SECONDS, false, nullptr);
        if (collision.contactCount > 0) Bounce(collision.GetContact(0).point, collision.GetContact(0).normal);
    } else if (other.CompareTag(Constants::DEATH_TAG)) {
        if (levelController) levelController->Death();
    }
}

void RailEntity::BeginRide(RailObject& rail, const engine::ContactPoint& contact) {
    currentRail.Reset(&rail);
    const Vector3 p = contact.point;
    const Vector3 acc = rail.GetRailDirAccuracy(p);
    velocityDir = Vector3::Cross(contact.normal.Normalized(), Forward()).Normalized();
    // The normal gives only the tangent, so the rail's own direction picks the sign: normal
    // (0,1,0) gives (1,0,0), and a rail running left makes it -1. FixPosition reads the sign, so
    // it comes after.
    velocitySign = engine::Mathf::Sign(Vector3::Dot(acc, velocityDir));
    if (rail.GetIndexOfNearestPoint(p) <= 0) FixPosition(acc);
    overLine = true;
    // One subscription at a time: a rail left behind cannot throw the body off the next one.
    railDisabledConnection = rail.OnLineDisabled.Add([this] { OnLineDisabled(); });
    rail.LineTouched();
}

void RailEntity::OnCollisionStay(const engine::Collision& collision) {
    if (collision.contactCount > 0) {
        const engine::ContactPoint& contact = collision.GetContact(0);
        if (RailObject* rail = currentRail.get()) {
            const Vector3 railDir = rail->GetRailDir(contact.point);
            // Recomputed at each contact so the ride follows a curve, while velocitySign stays as
            // BeginRide set it.
            velocityDir = Vector3::Cross(contact.normal.Normalized(), Forward()).Normalized();
            // The threshold of 5 is squared, about 2.24 units per second. FixPosition replaces the
            // velocityDir just computed.
            if (rb && rb->velocity().SqrMagnitude() < FIX_MAX_SQR_SPEED) FixPosition(railDir);
        }
        if (bounceTimer && collision.gameObject &&
            collision.gameObject->CompareTag(Constants::OBSTACLE_TAG) && bounceTimer->IsTimeReached())
            Bounce(contact.point, contact.normal);
    }
}

void RailEntity::OnCollisionExit(const engine::Collision&) {
    if (!currentRail) return;
    railDisabledConnection.Disconnect();
    // The body keeps its last velocity, and FixedUpdate goes back to capping it.
    overLine = false;
    currentRail.Reset();
}

void RailEntity::OnLineDisabled() {
    railDisabledConnection.Disconnect();
    overLine = false;
    currentRail.Reset();
}

void RailEntity::Bounce(Vector3 collisionPoint, Vector3 collisionNormal) {
    // The direction runs from the body's centre to the contact, not along its velocity, so the
    // push is equally strong at any impact speed.
    const Vector3 d = (collisionPoint - transform().position()).Normalized();
    const Vector3 r = Reflect(d, collisionNormal).Normalized();
    if (rb) rb->AddForce(r * bounceForce);
    if (heartController) heartController->Boing();
    if (bounceTimer) {
        bounceTimer->ResetTimer();
        bounceTimer->RunTimer();
    }
}

}  // namespace game
