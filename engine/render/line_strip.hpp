#pragma once
// Ribbon geometry shared by line and trail renderers: a strip of two vertices per point, offset
// half the width to each side of the local direction.
#include "engine/core/math.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {

struct LineStripStyle {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool tileByLength = false;  // u counts world units; otherwise u runs 0..1 over the whole line
};

// `shade` maps (vertex colour, world point) to the final colour; `uv` maps a mesh-style uv
// (v up) to texture space. Points closer than 1e-5 to their predecessor are skipped.
template <class ShadeFn, class UvFn>
void AppendLineStrip(DrawList& list, const CameraProjection& view, const Texture* texture,
                     const Vector3* points, int count, const LineStripStyle& style, ShadeFn&& shade,
                     UvFn&& uv);

}  // namespace engine

#include "engine/render/line_strip_impl.hpp"
