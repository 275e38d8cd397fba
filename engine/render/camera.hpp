#pragma once
// A view of the world onto the screen. Cameras look along +z (into the screen) without rotation;
// screen points are reference-resolution pixels with the origin at the bottom-left (Screen::width
// × Screen::height), and a screen point's z is the distance in front of the camera.
// Enabled cameras draw in increasing `depth`; each draws the renderers whose layer is in its
// cullingMask.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ray.hpp"

namespace engine {

// World-to-screen mapping of one camera for one frame.
struct CameraProjection {
    Vector3 eye;
    bool orthographic = true;
    float pixelsPerUnit = 1;  // orthographic: screen pixels per world unit
    float tanHalfFov = 1;     // perspective
    float halfWidth = 0, halfHeight = 0;
    float nearClip = 0.3f, farClip = 1000;

    // False for a point closer than the near plane (perspective only: orthographic views have no
    // such limit, so flat scenes at any z stay visible).
    bool Project(Vector3 world, Vector2& screen) const {
        const float dx = world.x - eye.x, dy = world.y - eye.y;
        if (orthographic) {
            screen = {halfWidth + dx * pixelsPerUnit, halfHeight + dy * pixelsPerUnit};
            return true;
        }
        const float d = world.z - eye.z;
        if (d < nearClip) return false;
        const float k = halfHeight / (d * tanHalfFov);
        screen = {halfWidth + dx * k, halfHeight + dy * k};
        return true;
    }
    // Screen pixels per world unit at distance `d` (sizes of particles and text in the world).
    float ScaleAt(float d) const { return orthographic ? pixelsPerUnit : halfHeight / (d * tanHalfFov); }
};

class Camera : public Component {
public:
    enum class ClearFlags {
        SolidColor,  // fill the screen with backgroundColor first
        Nothing,     // draw over what earlier cameras drew
    };

    bool orthographic = true;
    float orthographicSize = 5;  // half the view height, world units
    float fieldOfView = 60;      // vertical, degrees; used by perspective cameras
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    int cullingMask = ~0;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.12f, 0.14f, 0.2f, 1};

    float aspect() const;  // screen width / height
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Starts on the near plane; orthographic rays point along +z.
    Ray ScreenPointToRay(Vector3 screen) const;
    CameraProjection projection() const;

    // The first enabled camera whose object is tagged "MainCamera", else null.
    static Camera* main();
};

}  // namespace engine
