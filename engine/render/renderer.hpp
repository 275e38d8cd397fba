#pragma once
// Base of everything a camera draws. Within one camera, renderers draw in increasing
// sortingOrder, then from far to near (larger z first), then in creation order.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/material.hpp"

namespace engine {

class Renderer : public Component {
public:
    int sortingOrder = 0;
    // May be shared between renderers; `material()` gives this renderer a copy of its own.
    std::shared_ptr<Material> sharedMaterial;

    // This renderer's own material, copied from sharedMaterial on first use (a plain unlit one
    // when there is none), so property changes do not leak to other renderers.
    Material* material();

    // Appends this renderer's triangles as `view` sees them. Called only while active and enabled;
    // must not change game state (a screenshot draws the same frame again).
    virtual void Draw(DrawList& list, const CameraProjection& view) = 0;

protected:
    // What a material asks of one draw, resolved once per draw.
    struct Shading {
        const Texture* texture = nullptr;
        Vector2 uvScale{1, 1};
        Vector2 uvOffset{0, 0};
        Color tint = Color::white();
        bool radial = false;
        Vector2 center;
        float radius = 0;
        Color edgeColor = Color::white();
    };
    // `ownTexture` (a sprite's picture) wins over the material's texture; the material's uv scale,
    // offset and scroll apply to both.
    Shading PrepareShading(const Texture* ownTexture) const;
    static Color Shade(const Shading& s, Color vertexColor, Vector3 world);
    // Mesh-style uv (v up) to texture space (v down), with tiling applied.
    static Vector2 TextureUv(const Shading& s, Vector2 meshUv);

private:
    std::shared_ptr<Material> own_;  // the copy material() made, while it is still the one in use
};

}  // namespace engine
