/*
 * Forwards the static physics calls to the physics world of the current engine, which is looked up
 * anew on each call. PhysicsWorld::Of adds a world to an engine that has none, so even a plain
 * query such as gravity() can create one.
 */
#include "engine/physics/physics.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

namespace {
PhysicsWorld& World() {
    return PhysicsWorld::Of(Engine::Current());
}
}  // namespace

Transform* RaycastHit::transform() const {
    // A hit record without a collider gives null, so test the result before using it.
    return collider ? &collider->transform() : nullptr;
}

Vector3 Physics::gravity() {
    return World().gravity();
}
void Physics::SetGravity(Vector3 value) {
    World().SetGravity(value);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return World().GetIgnoreLayerCollision(layer1, layer2);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      RaycastHit* hitInfo) {
    return World().Raycast(origin, direction, maxDistance, layerMask, hitInfo);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit* hitInfo) {
    return World().Raycast(ray.origin, ray.direction, maxDistance, layerMask, hitInfo);
}

}  // namespace engine
