/*
 * Converts points, rotations and scales between a transform's local frame and the world by walking
 * up the parent chain, with nothing cached. Rotation uses the z angle alone.
 */
#include "engine/core/transform.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"

namespace engine {

namespace {
Vector3 Rotate(Vector3 v, float degrees) {
    float r = degrees * DEG_TO_RAD, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

void Transform::SetParent(Transform* newParent) {
    if (newParent == parent_ || newParent == this) return;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    // Runs after both ends of the link are updated, so the refresh sees the new ancestors.
    owner_.RefreshActiveInHierarchy();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then translate. With scale 2, 90 degrees and position (5, 0), local (1,
    // 0) becomes (2, 0), then (0, 2), then (5, 2).
    Vector3 p{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    p = Rotate(p, localEulerAngles.z) + localPosition;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition, -localEulerAngles.z);
    // A zero scale cannot be undone, so that axis yields 0 instead of dividing.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(p.x, localScale.x), div(p.y, localScale.y), div(p.z, localScale.z)};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::rotationZ() const {
    return localEulerAngles.z + (parent_ ? parent_->rotationZ() : 0.0f);
}

void Transform::SetRotationZ(float worldDegrees) {
    localEulerAngles.z = worldDegrees - (parent_ ? parent_->rotationZ() : 0.0f);
}

// Multiplies the scales axis by axis up the chain, leaving out rotation between the levels.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    if (parent_) {
        Vector3 p = parent_->lossyScale();
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

Vector3 Transform::right() const {
    return Rotate(Vector3::right(), rotationZ());
}
Vector3 Transform::up() const {
    return Rotate(Vector3::up(), rotationZ());
}

}  // namespace engine
