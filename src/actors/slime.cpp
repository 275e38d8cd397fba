/*
 * Each frame writes the world position, with 1 as fourth component, to a material property whose
 * ID is a compile-time constant.
 */
#include "src/actors/slime.hpp"

#include "engine/core/transform.hpp"
#include "engine/render/material.hpp"

namespace game {

void Slime::Update() {
    static constexpr int CENTER = engine::Material::PropertyToID("_Center");
    if (!material) return;
    const engine::Vector3 p = transform().position();
    material->SetVector(CENTER, {p.x, p.y, p.z, 1});
}

}  // namespace game
