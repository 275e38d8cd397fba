#pragma once
// A fading ribbon behind a moving object: the object's world positions of the last `time`
// seconds of game time, newest (start width and colour) to oldest (end width and colour).
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class TrailRenderer : public Renderer {
public:
    float time = 0.5f;               // seconds a recorded point stays
    float minVertexDistance = 0.1f;  // world units the object moves before a new point is kept
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    bool emitting = true;  // while false no point is added, and old ones still fade out

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    void Awake() override;
    void LateUpdate() override;
    void Draw(DrawList& list, const CameraProjection& view) override;

private:
    struct Point {
        Vector3 position;
        double birth;
    };
    std::vector<Point> points_;  // oldest first
    std::vector<Vector3> strip_;
};

}  // namespace engine
