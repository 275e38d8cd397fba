#pragma once
// Base of every collider. A collider exists in the physics world while it is enabled and its object
// is active. It rides on the nearest active Rigidbody of its object or an ancestor; without one it
// sits on a static body that follows its transform (moved by teleporting, as static geometry is).
// Shapes live in the plane z = 0 and take the transform's position, rotation and scale.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/physics/shape_geometry.hpp"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    // Room for its fixtures from the start: one first switched on while a level plays (a thrown
    // paper plane) is built without allocating.
    Collider() { link_.fixtures.reserve(4); }

    // A trigger is a sensor: it reports OnTriggerEnter/Exit and pushes nothing.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);

    // The body this collider moves with, or null for static geometry.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Appends this collider's pieces, mapped from its local plane into its body's frame by `toBody`.
    virtual void BuildPieces(const physics_geometry::Affine2& toBody,
                             physics_geometry::ShapePieces& out) const = 0;
    // Call after any change of the shape's parameters; the shape is rebuilt before the next step.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class ContactDelivery;
    // What the world keeps for a registered collider.
    struct Link {
        PhysicsWorld* world = nullptr;
        b2Body* body = nullptr;
        bool ownsBody = false;  // a static body of its own
        Rigidbody* rigidbody = nullptr;
        std::vector<b2Fixture*> fixtures;
        bool dirty = false;  // fixtures no longer match the shape
        physics_geometry::Affine2 builtToBody;
        Vector2 bodyPosition;  // own static body: the pose it was last given
        float bodyAngleDegrees = 0;
        int builtLayer = 0;
        unsigned long builtAtStep = 0;  // the world's step count when the fixtures were made

        // Back to unlinked, keeping the fixture list's storage: a collider switched off and on
        // again while a level plays allocates nothing.
        void Reset() {
            std::vector<b2Fixture*> keep = std::move(fixtures);
            keep.clear();
            *this = {};
            fixtures = std::move(keep);
        }
    };
    Link link_;
    bool isTrigger_ = false;
};

}  // namespace engine
