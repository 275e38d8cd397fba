#pragma once
// A ribbon through a list of points, facing the camera.
#include <cstddef>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class LineRenderer : public Renderer {
public:
    enum class TextureMode {
        Stretch,  // u runs 0..1 over the whole line (times the material's texture scale)
        Tile,     // u counts world units along the line
    };

    float startWidth = 0.1f;  // full width, world units
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;  // false: positions are local to the object
    TextureMode textureMode = TextureMode::Stretch;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Keeps the first points; new ones are at the origin. Capacity is kept for reuse.
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 position);  // ignored out of range
    Vector3 GetPosition(int index) const;           // zero out of range
    // Takes room for as many points as `positions` has room for.
    void SetPositions(const std::vector<Vector3>& positions);
    // Room for `count` points, for lines that grow while they are shown.
    void Reserve(size_t count);
    const std::vector<Vector3>& positions() const { return positions_; }
    void SetWidth(float width) { startWidth = endWidth = width; }

    void Draw(DrawList& list, const CameraProjection& view) override;

private:
    std::vector<Vector3> positions_;
    std::vector<Vector3> world_;  // reused each draw
};

}  // namespace engine
