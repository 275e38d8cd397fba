#pragma once
// Draws a sprite centred on its pivot at the object's transform.
#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // World size before the transform's scale; (0, 0) means the sprite's own size.
    Vector2 size{0, 0};

    void Draw(DrawList& list, const CameraProjection& view) override;
    Vector2 drawnSize() const;
};

}  // namespace engine
