/*
 * Resolves a renderer's material into plain values for drawing and applies them to vertices.
 * PrepareShading reads the shared material and the clock into a Shading; Shade and TextureUv are
 * static and work from that struct alone, so it must be prepared before either is called.
 * material() is the one place here that replaces the shared pointer, swapping in a private copy.
 */
#include "engine/render/renderer.hpp"

#include <cmath>

#include "engine/core/time.hpp"

namespace engine {

namespace {
constexpr int CENTER_ID = Material::PropertyToID("_Center");
constexpr int RADIUS_ID = Material::PropertyToID("_Radius");
constexpr int EDGE_COLOR_ID = Material::PropertyToID("_EdgeColor");

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

Material* Renderer::material() {
    // A material assigned after the last copy is copied again, so it never changes under others.
    if (!own_ || sharedMaterial != own_) {
        own_ = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        sharedMaterial = own_;
    }
    return own_.get();
}

// Without a material the defaults stand: the given texture, white tint, untiled uv and no radial
// effect.
Renderer::Shading Renderer::PrepareShading(const Texture* ownTexture) const {
    Shading s;
    s.texture = ownTexture;
    const Material* m = sharedMaterial.get();
    if (!m) return s;
    if (const auto* tp = m->sampledTexture()) {
        if (!s.texture) s.texture = tp->texture.get();
        s.uvScale = tp->scale;
        const float t = Time::time();
        // For example offset 0.25 and scroll 0.5 at t = 3 give 1.75, kept as 0.75; floor also
        // brings -0.25 to 0.75.
        s.uvOffset = {tp->offset.x + tp->scroll.x * t, tp->offset.y + tp->scroll.y * t};
        // Keep the offset small: only its fraction matters, and float precision falls with size.
        s.uvOffset = {s.uvOffset.x - std::floor(s.uvOffset.x), s.uvOffset.y - std::floor(s.uvOffset.y)};
    }
    s.tint = m->tint();
    if (m->shader == Shader::RadialTint) {
        s.radial = true;
        const Vector4 c = m->GetVector(CENTER_ID);
        s.center = {c.x, c.y};
        s.radius = m->GetFloat(RADIUS_ID);
        s.edgeColor = m->HasProperty(EDGE_COLOR_ID) ? m->GetColor(EDGE_COLOR_ID) : Color::clear();
    }
    return s;
}

Color Renderer::Shade(const Shading& s, Color vertexColor, Vector3 world) {
    Color c = Mul(vertexColor, s.tint);
    if (s.radial) {
        const float dx = world.x - s.center.x, dy = world.y - s.center.y;
        // A radius of zero or less counts as the edge everywhere. The ease keeps both ends smooth:
        // a quarter of the way out, t = 0.25 mixes in about 0.16 of the edge colour.
        const float t = s.radius > 0 ? Mathf::Clamp01(std::sqrt(dx * dx + dy * dy) / s.radius) : 1.0f;
        c = Mul(c, Color::Lerp(Color::white(), s.edgeColor, t * t * (3 - 2 * t)));
    }
    return c;
}

Vector2 Renderer::TextureUv(const Shading& s, Vector2 meshUv) {
    const float u = meshUv.x * s.uvScale.x + s.uvOffset.x;
    const float v = meshUv.y * s.uvScale.y + s.uvOffset.y;
    return {u, 1.0f - v};
}

}  // namespace engine
