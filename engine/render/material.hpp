#pragma once
// How a renderer colours its geometry: a shading model plus named properties looked up by id
// (Material::PropertyToID("_MainTex")). The built-in shading honours:
//   the sampled texture property (default "_MainTex"): texture, scale and offset tile the uv,
//     and a scroll speed (uv units per second of game time) animates the offset;
//   "_Color" and "_Tint": colours multiplied into every vertex;
//   RadialTint only: "_Center" (world position), "_Radius" (world units), "_EdgeColor" — the
//     colour blends from "_Tint" at the centre to "_EdgeColor" at the radius.
//
// - `Material` holds named properties by id (`Material::PropertyToID`, FNV-1a, constexpr): the
//   sampled texture property (default "_MainTex", "_AnimatedTex" for the preview line) with its
//   scale, offset and scroll speed tiles the uv; "_Color" × "_Tint" multiply every vertex; the
//   `RadialTint` shading blends towards "_EdgeColor" with the distance from "_Center" (the slime).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Vector4&) const = default;
};

enum class Shader {
    Unlit,       // texture × colours
    RadialTint,  // Unlit, tinted by the distance to "_Center"
};

class Material {
public:
    Material() = default;
    explicit Material(Shader shader_, std::shared_ptr<Texture> mainTexture = nullptr);

    // Stable for the whole run and the same in every build (a hash of the name).
    static constexpr int PropertyToID(std::string_view name) {
        uint32_t h = 2166136261u;  // FNV-1a
        for (char c : name) {
            h ^= static_cast<uint8_t>(c);
            h *= 16777619u;
        }
        return static_cast<int>(h);
    }

    Shader shader = Shader::Unlit;
    int sampledTextureId = PropertyToID("_MainTex");  // which texture property the shading samples

    // Texture properties. Setting the scale or offset of a property without a texture creates it.
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(int id) const;
    void SetTextureScale(int id, Vector2 scale);
    Vector2 GetTextureScale(int id) const;  // (1, 1) when unset
    void SetTextureOffset(int id, Vector2 offset);
    Vector2 GetTextureOffset(int id) const;
    void SetTextureScrollSpeed(int id, Vector2 uvPerSecond);
    Vector2 GetTextureScrollSpeed(int id) const;

    // Colour, vector and float properties share one table.
    void SetColor(int id, Color c);
    Color GetColor(int id) const;  // white when unset
    void SetVector(int id, Vector4 v);
    Vector4 GetVector(int id) const;  // zero when unset
    void SetFloat(int id, float v);
    float GetFloat(int id) const;  // zero when unset
    bool HasProperty(int id) const;

    // Name-taking conveniences for set-up code.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
        SetTexture(PropertyToID(name), std::move(t));
    }
    void SetColor(std::string_view name, Color c) { SetColor(PropertyToID(name), c); }
    void SetVector(std::string_view name, Vector4 v) { SetVector(PropertyToID(name), v); }
    void SetFloat(std::string_view name, float v) { SetFloat(PropertyToID(name), v); }
    void SetTextureScale(std::string_view name, Vector2 s) { SetTextureScale(PropertyToID(name), s); }

    // What the shading reads each draw.
    struct TextureProperty {
        int id = 0;
        std::shared_ptr<Texture> texture;
        Vector2 scale{1, 1};
        Vector2 offset{0, 0};
        Vector2 scroll{0, 0};
    };
    const TextureProperty* sampledTexture() const { return FindTexture(sampledTextureId); }
    Color tint() const;  // "_Color" × "_Tint"

private:
    struct ValueProperty {
        int id;
        Vector4 value;
    };
    TextureProperty* FindTexture(int id);
    const TextureProperty* FindTexture(int id) const;
    TextureProperty& TextureEntry(int id);
    const ValueProperty* FindValue(int id) const;
    void SetValue(int id, Vector4 v);

    std::vector<TextureProperty> textures_;
    std::vector<ValueProperty> values_;
};

}  // namespace engine
