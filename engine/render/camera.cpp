/*
 * Maps points between world and screen by scaling their offset from the eye or from the screen
 * centre. The scale is constant for orthographic views and falls with distance for perspective
 * ones. Both conversions take a fresh projection() snapshot of the settings and screen size, and
 * the ray is built from a point converted back at the near plane.
 */
#include "engine/render/camera.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"

namespace engine {

float Camera::aspect() const {
    const int h = Screen::height();
    return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}

CameraProjection Camera::projection() const {
    CameraProjection p;
    p.eye = transform().position();
    p.orthographic = orthographic;
    p.halfWidth = Screen::width() * 0.5f;
    p.halfHeight = Screen::height() * 0.5f;
    // With a screen height of 1080 and a size of 5, this is 540 / 5 = 108 pixels per unit.
    p.pixelsPerUnit = orthographicSize > 0 ? p.halfHeight / orthographicSize : 0.0f;
    // Keeps the half angle above 0 and below 90 degrees, so the tangent is neither zero, which
    // would break the divisions by it, nor unbounded.
    p.tanHalfFov = std::tan(Mathf::Clamp(fieldOfView, 0.01f, 179.0f) * 0.5f * DEG_TO_RAD);
    p.nearClip = nearClipPlane;
    p.farClip = farClipPlane;
    return p;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const CameraProjection p = projection();
    const float d = world.z - p.eye.z;
    // At the eye's own depth a factor of 0 gives the screen centre instead of a division by zero.
    // Behind the camera d is negative and the image is mirrored, so callers must check the
    // returned z.
    const float k = orthographic ? p.pixelsPerUnit : (d != 0 ? p.halfHeight / (d * p.tanHalfFov) : 0.0f);
    return {p.halfWidth + (world.x - p.eye.x) * k, p.halfHeight + (world.y - p.eye.y) * k, d};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const CameraProjection p = projection();
    const float unitsPerPixel = orthographic ? (p.pixelsPerUnit > 0 ? 1.0f / p.pixelsPerUnit : 0.0f)
                                             : screen.z * p.tanHalfFov / p.halfHeight;
    return {p.eye.x + (screen.x - p.halfWidth) * unitsPerPixel,
            p.eye.y + (screen.y - p.halfHeight) * unitsPerPixel, p.eye.z + screen.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) return {onNear, Vector3::forward()};
    return {onNear, (onNear - transform().position()).Normalized()};
}

Camera* Camera::main() {
    for (Camera* c : Engine::Current().FindObjectsOfType<Camera>())
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

}  // namespace engine
