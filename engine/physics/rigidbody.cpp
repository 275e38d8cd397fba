/*
 * Couples a component to its Box2D body. Setters keep the value in the component and pass it on
 * when a body is linked, while getters ask the body first and fall back on the stored value.
 * Forces take another path: they pile up in two pending sums, which ApplyPendingForces hands to
 * the body and clears. Mass goes through ApplyMassToBody, which has to run again whenever Box2D
 * resets the body's mass data.
 */
#include "engine/physics/rigidbody.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

namespace {
// Keeps the divisions by mass in AddForce and PredictFreeStep finite.
constexpr float MIN_MASS = 1.0e-7f;
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Of(Engine::Current()).Register(*this);
}

void Rigidbody::OnDisable() {
    if (link_.world) link_.world->Unregister(*this);
}

Vector3 Rigidbody::velocity() const {
    if (link_.body) {
        const b2Vec2 v = link_.body->GetLinearVelocity();
        return {v.x, v.y, 0};
    }
    return isKinematic_ ? Vector3{} : velocity_;
}

void Rigidbody::SetVelocity(Vector3 value) {
    if (isKinematic_ || !std::isfinite(value.x) || !std::isfinite(value.y)) return;
    velocity_ = {value.x, value.y, 0};
    if (link_.body) link_.body->SetLinearVelocity({value.x, value.y});
}

float Rigidbody::angularVelocity() const {
    // Box2D works in radians, this class in degrees.
    if (link_.body) return link_.body->GetAngularVelocity() * RAD_TO_DEG;
    return isKinematic_ ? 0.0f : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    if (isKinematic_ || !std::isfinite(degreesPerSecond)) return;
    angularVelocity_ = degreesPerSecond;
    if (link_.body) link_.body->SetAngularVelocity(degreesPerSecond * DEG_TO_RAD);
}

Vector3 Rigidbody::position() const {
    const Vector3 t = transform().position();
    if (!link_.body) return t;
    const b2Vec2 p = link_.body->GetPosition();
    return {p.x, p.y, t.z};
}

void Rigidbody::SetPosition(Vector3 value) {
    transform().SetPosition(value);
    if (!link_.body) return;
    link_.body->SetTransform({value.x, value.y}, link_.body->GetAngle());
    // Read back from the transform, so the record matches what it now holds and this move does not
    // look like a new one.
    link_.syncedPosition = transform().position();
    link_.syncedAngleDegrees = transform().rotationZ();
    // A sweep still waiting would otherwise pull the body away from where it was just put.
    link_.moveTargetSet = false;
}

void Rigidbody::MovePosition(Vector3 target) {
    if (isKinematic_ && link_.body) {
        // Only the last target set before the step counts, and its z is dropped; the teleport
        // below passes z on to the transform.
        link_.moveTarget = {target.x, target.y};
        link_.moveTargetSet = true;
    } else {
        SetPosition(target);
    }
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    link_.moveTargetSet = false;
    if (value) {
        velocity_ = {};
        angularVelocity_ = 0;
        ClearPendingForces();
    }
    if (!link_.body) return;
    link_.body->SetType(value ? b2_kinematicBody : b2_dynamicBody);
    if (value) {
        // Box2D moves kinematic bodies by their velocity, so leftover speed would carry this one
        // on.
        link_.body->SetLinearVelocity({0, 0});
        link_.body->SetAngularVelocity(0);
    } else {
        // Must follow SetType, which resets the mass data: ApplyMassToBody skips bodies that are
        // not dynamic yet.
        ApplyMassToBody();
    }
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity_ = value;
    if (link_.body) link_.body->SetGravityScale(value ? 1.0f : 0.0f);
}

void Rigidbody::SetMass(float value) {
    if (!std::isfinite(value)) return;
    mass_ = std::max(value, MIN_MASS);
    ApplyMassToBody();
}

void Rigidbody::SetDrag(float value) {
    if (!std::isfinite(value)) return;
    drag_ = std::max(value, 0.0f);
    if (link_.body) link_.body->SetLinearDamping(drag_);
}

void Rigidbody::SetFreezeRotation(bool value) {
    freezeRotation_ = value;
    if (!link_.body) return;
    link_.body->SetFixedRotation(value);  // resets the mass data
    ApplyMassToBody();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic_ || !std::isfinite(force.x) || !std::isfinite(force.y)) return;
    const Vector3 f{force.x, force.y, 0};
    // The mass at the time of the call counts, not the one at the step. With mass 2, an
    // Acceleration of 3 is stored as force 6 and an Impulse of 3 as a velocity change of 1.5.
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += f;
            break;
        case ForceMode::Acceleration:
            pendingForce_ += f * mass_;
            break;
        case ForceMode::Impulse:
            pendingVelocityChange_ += f / mass_;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += f;
            break;
    }
}

void Rigidbody::PredictFreeStep(Vector3& position, Vector3& velocity, Vector3 force, float dt) const {
    // The library's island solve, term for term, so that the float results agree to the bit.
    const Vector3 g = Physics::gravity();
    const b2Vec2 gravity(g.x, g.y);
    const float mass = mass_;
    const float invMass = 1.0f / mass;
    b2Vec2 v(velocity.x, velocity.y);
    // Velocity first, then position from the new velocity. The factor 1.0f stands where the
    // library has the gravity scale; regrouping the terms could change the rounding.
    v += dt * invMass * (1.0f * mass * gravity + b2Vec2(force.x, force.y));
    v *= 1.0f / (1.0f + dt * drag_);
    const b2Vec2 translation = dt * v;
    // The cap scales the velocity itself, so the returned velocity shrinks too: with a cap of 2, a
    // speed of 200 over 0.02 s would cover 4 and is halved to 100.
    if (b2Dot(translation, translation) > b2_maxTranslationSquared)
        v *= b2_maxTranslation / translation.Length();
    b2Vec2 c(position.x, position.y);
    c += dt * v;
    position = {c.x, c.y, position.z};
    velocity = {v.x, v.y, 0};
}

void Rigidbody::ApplyMassToBody() {
    b2Body* body = link_.body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Fixtures carry no density, so the library never works out (nor checks) inertia itself: with a
    // small shape far from the body's origin the inertia about the centre cancels out in float
    // arithmetic and its check aborts. The shapes give the centre and the inertia's distribution;
    // the mass is ours.
    double area = 0, cx = 0, cy = 0, inertiaAtOrigin = 0;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData piece;
        // With density 1 a piece's mass is its area, and its inertia is taken about the body's
        // origin, so the pieces simply add up.
        f->GetShape()->ComputeMass(&piece, 1.0f);
        area += piece.mass;
        cx += static_cast<double>(piece.mass) * piece.center.x;
        cy += static_cast<double>(piece.mass) * piece.center.y;
        inertiaAtOrigin += piece.I;
    }
    b2MassData data;
    data.mass = mass_;
    data.center.SetZero();
    data.I = 0;
    // Without any area the centre stays at the origin and the inertia at zero, so the body moves
    // but does not turn.
    if (area > 0) {
        cx /= area;
        cy /= area;
        data.center = {static_cast<float>(cx), static_cast<float>(cy)};
        // Parallel axis theorem. A unit square centred at (3, 0) with mass 2 has inertia 9.1667
        // about the origin; less 9 and times 2, that is 0.3333 about its centre. The offset term
        // is 18, so 18.3333 is passed on.
        const double offsetTerm = static_cast<double>(mass_) * (cx * cx + cy * cy);
        const double inertiaAtCentre = (inertiaAtOrigin - area * (cx * cx + cy * cy)) * (mass_ / area);
        // The library subtracts the offset term again in float: keep well clear of cancelling out,
        // else the body does not rotate at all.
        if (inertiaAtCentre > 1e-4 * offsetTerm && inertiaAtCentre > 1e-12)
            data.I = static_cast<float>(inertiaAtCentre + offsetTerm);
    }
    body->SetMassData(&data);
}

// Has to run just before the step. Velocity changes go straight into the velocity, independent of
// dt, and a zero force is skipped because applying it would wake a sleeping body.
void Rigidbody::ApplyPendingForces() {
    b2Body* body = link_.body;
    if (body && !isKinematic_) {
        if (pendingVelocityChange_ != Vector3{}) {
            const b2Vec2 v = body->GetLinearVelocity();
            body->SetLinearVelocity({v.x + pendingVelocityChange_.x, v.y + pendingVelocityChange_.y});
        }
        // Integrated over the coming step and cleared after it: Δv = F·dt/m exactly once.
        if (pendingForce_ != Vector3{}) body->ApplyForceToCenter({pendingForce_.x, pendingForce_.y}, true);
    }
    // Cleared even when nothing was applied, so forces cannot build up and burst out later.
    ClearPendingForces();
}

void Rigidbody::ClearPendingForces() {
    pendingForce_ = {};
    pendingVelocityChange_ = {};
}

}  // namespace engine
