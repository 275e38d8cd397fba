#pragma once
// Static access to the current engine's physics world (ray casts and the layer rules), so callers
// need no handle to it.
#include "engine/core/math.hpp"
#include "engine/core/ray.hpp"
#include "engine/physics/raycast_hit.hpp"

namespace engine {

class Physics {
public:
    static constexpr int IGNORE_RAYCAST_LAYER = 2;
    static constexpr int ALL_LAYERS = ~0;
    static constexpr int DEFAULT_RAYCAST_LAYERS = ~(1 << IGNORE_RAYCAST_LAYER);
    static constexpr float MAX_RAY_DISTANCE = 1.0e6f;  // longer rays are shortened to this

    static Vector3 gravity();
    static void SetGravity(Vector3 value);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // See PhysicsWorld::Raycast. Triggers are never hit.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = MAX_RAY_DISTANCE,
                        int layerMask = DEFAULT_RAYCAST_LAYERS, RaycastHit* hitInfo = nullptr);
    static bool Raycast(const Ray& ray, float maxDistance = MAX_RAY_DISTANCE,
                        int layerMask = DEFAULT_RAYCAST_LAYERS, RaycastHit* hitInfo = nullptr);
};

}  // namespace engine
