#pragma once
// Position, rotation (degrees about z; x and y kept for completeness) and scale relative to a parent.
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }

    Vector3 localPosition;
    Vector3 localEulerAngles;  // degrees
    Vector3 localScale = Vector3::one();

    Transform* parent() const { return parent_; }
    // Keeps the local values (not the world pose), like SetParent(p, false).
    void SetParent(Transform* newParent);  // refreshes activation of the subtree
    const std::vector<Transform*>& children() const { return children_; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotationZ() const;  // world rotation about z, degrees
    void SetRotationZ(float worldDegrees);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 right() const;
    Vector3 up() const;

private:
    friend class GameObject;
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
