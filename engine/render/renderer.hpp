#pragma once
// Base of everything a camera draws. Within one camera, renderers draw in increasing
// sortingOrder, then from far to near (larger z first), then in creation order.
//
// - A frame: clear to black; enabled `Camera`s in increasing `depth` (each clears to its
//   background colour unless `clearFlags` is `Nothing`) draw the renderers whose layer is in their
//   `cullingMask`, sorted by `sortingOrder`, then far-to-near z, then creation order; each camera is
//   followed by the UI canvases bound to it; overlay canvases come last. Cameras look along +z
//   without rotation; orthographic (`orthographicSize` is half the height in world units) or
//   perspective (`fieldOfView`); `ScreenToWorldPoint`, `WorldToScreenPoint` and
//   `ScreenPointToRay` (starting on the near plane) use the reference screen.
//
// - Renderers: `SpriteRenderer` (sprite, colour, flips, world size), `MeshRenderer` with
//   `MeshFilter` (`engine::Mesh`, shared with mesh colliders), `LineRenderer`, `TrailRenderer`
//   (positions of the last `time` seconds of game time), `ParticleSystem` (burst on `Play`,
//   optional rate, looping; its own seeded random numbers). `renderer.material()` is the renderer's
//   own copy of `sharedMaterial`, as in the host engine.
//
// - Repeating textures: `SDL_RenderGeometry` refuses a whole call if any uv lies outside 0..1, so
//   `DrawList` cuts every triangle along the tile lines it crosses and shifts each piece into one
//   tile before submitting (a triangle spanning more than 256 tiles is wrapped whole instead). The
//   software output repeats textures itself (`GeometrySink::RepeatsTextures`): it gets each
//   triangle whole, its uv moved by whole tiles, and wraps texel coordinates along each span.
//   Consecutive triangles of one texture go out as one call, every call's result is checked, and
//   `lastFrameStats().rejectedCalls` stays 0 (the pixel tests check it).
//
// - The software renderer (headless, or a window with `SDL_RENDER_DRIVER=software`) draws into
//   ARGB8888 (headless) or straight into the window's own 32-bit framebuffer (a framebuffer of
//   another layout, a 16-bit display, gets an ARGB8888 canvas copied into it once a frame);
//   textures are uploaded in the same order. SDL only clears the letterbox bars, presents and
//   reads pixels back: every picture is drawn by our own code onto the output's pixels, on one
//   thread, with SDL's generic blending arithmetic (straight alpha, divisions by 255;
//   `pixel_math.hpp`). SDL's software drawing cost 7–16 ns a pixel for copies and 35–80 for
//   triangles, mapped texels wrongly across large triangles and blended unscaled copies with a
//   shift by 8 that darkened them.
//   - Unrotated quads of one colour (a sprite or UI image, a hatched zone, any uv range) are
//     offered to the sink as rectangles (`RectQuad`) and copied by `CopyPixels`
//     (`pixel_blit.*`): one pass maps every output row and column to a picture row and column, so
//     scaled, mirrored, clipped and repeating pictures take the same path and a flipped picture
//     has the very pixels of the picture mirrored in memory (tested). Edges are truncated to whole
//     output pixels. Where the uv fall on whole texels the columns step as SDL's scaled copy
//     steps (16.16 fixed point from texel centres), so a whole picture lands exactly; otherwise
//     each output pixel samples its centre and the picture repeats. Fully transparent texels are
//     skipped, fully opaque ones stored, the rest blended four at a time with SSE2 (the same
//     arithmetic, tested against it); stored rows that repeat the row above are copied.
//   - Triangles are rasterised by `RasterTriangle` (`triangle_raster.*`): corners snapped to
//     1/256 pixel, a pixel covered when its bottom-right corner is inside, points on an edge given
//     to exactly one of the two triangles sharing it, so meshes have no cracks and no double
//     blends, and an axis-aligned pair covers just what the rectangle copy with truncated edges
//     covers (tested). uv and colours are interpolated at pixel centres, texels sampled nearest
//     (repeating beyond 0..1). Flat colour is drawn through a white texel.
//   - A mesh marked `MeshRenderer::oneCoat` (a rail) goes to the sink whole (`DrawList::AddCoat`)
//     and is drawn as one coat: its triangles from the last to the first through a bit mask of
//     the picture (`CoverMask`), each painting only the pixels no later one has and skipping the
//     rows at its ends that are covered across its width. Every pixel is painted once, by the
//     triangle that would have been on top, so a stroke folded over itself costs its covered
//     pixels, not its drawn ones, and a fading rail does not darken where it crosses itself.
//     Other sinks draw the triangles one over another.
//   - A camera's clear waits for its first draw and is skipped when that draw stores every pixel
//     of the picture (the level's backdrop).
//   - Opaque pictures (every texel alpha 255) drawn untinted replace what lies under them without
//     blending, on every renderer. When the first camera clears the picture, only the letterbox
//     bars are cleared to black.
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
