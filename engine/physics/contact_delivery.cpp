/*
 * Turns one recorded pair event into callbacks on the components of both colliders' objects, side
 * a first and then side b. The event is stored from a's point of view, so b's side gets the
 * velocity and normals negated. Game code runs inside these calls and may disable colliders or
 * change component lists, so both are checked again along the way.
 */
#include "engine/physics/contact_delivery.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

template <class F>
void ContactDelivery::ForEachReceiver(const Collider& receiver, F&& f) {
    Rigidbody* rb = receiver.link_.rigidbody;  // read first: a callback may take the receiver out
    GameObject& own = receiver.gameObject();
    auto visit = [&](GameObject& go) {
        const auto& components = go.components();
        const size_t count = components.size();
        // Indexing with a check of the current size copes with a list that a callback has
        // reallocated or shortened.
        for (size_t i = 0; i < count && i < components.size(); ++i) {
            Component* comp = components[i].get();
            if (comp->isActiveAndEnabled()) f(*comp);
        }
    };
    visit(own);
    // A body on the receiver's own object was visited above and must not be called twice.
    if (rb && &rb->gameObject() != &own) visit(rb->gameObject());
}

void ContactDelivery::DeliverSide(Collider& receiver, Collider& other, const PairEvent& e, bool receiverIsB) {
    if (e.trigger) {
        ForEachReceiver(receiver, [&](Component& comp) {
            if (e.kind == PairEvent::Kind::Enter)
                comp.OnTriggerEnter(other);
            else if (e.kind == PairEvent::Kind::Exit)
                comp.OnTriggerExit(other);
        });
        return;
    }
    Collision collision;
    collision.collider = &other;
    collision.gameObject = &other.gameObject();
    collision.transform = &other.transform();
    collision.rigidbody = other.link_.rigidbody;
    collision.relativeVelocity = receiverIsB ? -e.velocityOfBRelativeToA : e.velocityOfBRelativeToA;
    collision.contactCount = e.contactCount;
    for (int i = 0; i < e.contactCount; ++i) {
        ContactPoint& cp = collision.contacts[static_cast<size_t>(i)];
        cp = e.contacts[static_cast<size_t>(i)];
        // Stored normals point towards a: for a ball a resting on a floor b it is (0, 1), and the
        // floor receives (0, -1).
        if (receiverIsB) cp.normal = -cp.normal;
        cp.thisCollider = &receiver;
        cp.otherCollider = &other;
    }
    ForEachReceiver(receiver, [&](Component& comp) {
        switch (e.kind) {
            case PairEvent::Kind::Enter:
                comp.OnCollisionEnter(collision);
                break;
            case PairEvent::Kind::Stay:
                comp.OnCollisionStay(collision);
                break;
            case PairEvent::Kind::Exit:
                comp.OnCollisionExit(collision);
                break;
        }
    });
}

void ContactDelivery::Deliver(const PairEvent& e, const PhysicsWorld& world) {
    auto inWorld = [&](const Collider* c) { return c && c->link_.world == &world; };
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (!inWorld(a) || !inWorld(b)) return;
    DeliverSide(*a, *b, e, false);
    // Callbacks on side a may have taken either collider out of the world; side b is then not
    // told.
    if (!inWorld(a) || !inWorld(b)) return;
    DeliverSide(*b, *a, e, true);
}

}  // namespace engine
