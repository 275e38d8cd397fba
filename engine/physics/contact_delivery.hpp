#pragma once
// Internal: hands one pair event to the components of both colliders' objects, building each
// side's Collision (normals towards that side). Runs game code: only after the step.
#include "engine/physics/contact_tracker.hpp"

namespace engine {

class Collider;
class Component;
class PhysicsWorld;

class ContactDelivery {
public:
    // Skips a side whose collider has left `world` since the step (a callback may disable it).
    static void Deliver(const PairEvent& event, const PhysicsWorld& world);

private:
    static void DeliverSide(Collider& receiver, Collider& other, const PairEvent& event, bool receiverIsB);
    // The receiver's object, then its rigidbody's object when that is another one; active,
    // enabled components only, and not those added by a callback during this event.
    template <class F>
    static void ForEachReceiver(const Collider& receiver, F&& f);
};

}  // namespace engine
