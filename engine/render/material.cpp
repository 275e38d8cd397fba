/*
 * Stores a material's properties in two tables, one for textures and one for values, each searched
 * linearly by id. Setters find or append the entry, so an id occurs once per table and the last
 * write wins; getters add nothing and return a default for an id they don't find. The tables are
 * independent, so one id may be in both.
 */
#include "engine/render/material.hpp"

namespace engine {

namespace {
constexpr int COLOR_ID = Material::PropertyToID("_Color");
constexpr int TINT_ID = Material::PropertyToID("_Tint");
}  // namespace

Material::Material(Shader shader_, std::shared_ptr<Texture> mainTexture) : shader(shader_) {
    // A null texture adds no entry, so HasProperty stays false for the sampled id.
    if (mainTexture) SetTexture(sampledTextureId, std::move(mainTexture));
}

Material::TextureProperty* Material::FindTexture(int id) {
    for (auto& t : textures_)
        if (t.id == id) return &t;
    return nullptr;
}
const Material::TextureProperty* Material::FindTexture(int id) const {
    for (auto& t : textures_)
        if (t.id == id) return &t;
    return nullptr;
}
// Appending can move the vector's storage, so the returned reference, like a pointer from
// FindTexture, holds only until the next new entry.
Material::TextureProperty& Material::TextureEntry(int id) {
    if (auto* t = FindTexture(id)) return *t;
    textures_.push_back({});
    textures_.back().id = id;
    return textures_.back();
}

void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
    TextureEntry(id).texture = std::move(texture);
}
std::shared_ptr<Texture> Material::GetTexture(int id) const {
    auto* t = FindTexture(id);
    return t ? t->texture : nullptr;
}
void Material::SetTextureScale(int id, Vector2 scale) {
    TextureEntry(id).scale = scale;
}
Vector2 Material::GetTextureScale(int id) const {
    auto* t = FindTexture(id);
    return t ? t->scale : Vector2{1, 1};
}
void Material::SetTextureOffset(int id, Vector2 offset) {
    TextureEntry(id).offset = offset;
}
Vector2 Material::GetTextureOffset(int id) const {
    auto* t = FindTexture(id);
    return t ? t->offset : Vector2{0, 0};
}
void Material::SetTextureScrollSpeed(int id, Vector2 uvPerSecond) {
    TextureEntry(id).scroll = uvPerSecond;
}
Vector2 Material::GetTextureScrollSpeed(int id) const {
    auto* t = FindTexture(id);
    return t ? t->scroll : Vector2{0, 0};
}

const Material::ValueProperty* Material::FindValue(int id) const {
    for (auto& v : values_)
        if (v.id == id) return &v;
    return nullptr;
}
void Material::SetValue(int id, Vector4 v) {
    for (auto& e : values_)
        if (e.id == id) {
            e.value = v;
            return;
        }
    values_.push_back({id, v});
}

void Material::SetColor(int id, Color c) {
    SetValue(id, {c.r, c.g, c.b, c.a});
}
Color Material::GetColor(int id) const {
    auto* v = FindValue(id);
    return v ? Color{v->value.x, v->value.y, v->value.z, v->value.w} : Color::white();
}
void Material::SetVector(int id, Vector4 v) {
    SetValue(id, v);
}
Vector4 Material::GetVector(int id) const {
    auto* v = FindValue(id);
    return v ? v->value : Vector4{};
}
// Kept in x with the rest zero, so GetVector on the same id gives (f, 0, 0, 0) and GetColor a
// colour with zero alpha.
void Material::SetFloat(int id, float f) {
    SetValue(id, {f, 0, 0, 0});
}
float Material::GetFloat(int id) const {
    auto* v = FindValue(id);
    return v ? v->value.x : 0.0f;
}
// A texture entry counts even when only its scale, offset or scroll speed was set.
bool Material::HasProperty(int id) const {
    return FindValue(id) || FindTexture(id);
}

Color Material::tint() const {
    // An unset colour reads as white and drops out of the product; 0.5 red in both gives 0.25.
    Color a = GetColor(COLOR_ID), b = GetColor(TINT_ID);
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine
