/*
 * Ties a collider's enabled state to its registration in the physics world and passes shape
 * changes on as dirty marks.
 */
#include "engine/physics/collider.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

void Collider::OnEnable() {
    PhysicsWorld::Of(Engine::Current()).Register(*this);
}

void Collider::OnDisable() {
    if (link_.world) link_.world->Unregister(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (link_.world) link_.world->MarkDirty(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The stored body is used while the link is clean; otherwise the search starts at this object
    // and takes the nearest active one.
    if (link_.world && !link_.dirty) return link_.rigidbody;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

}  // namespace engine
