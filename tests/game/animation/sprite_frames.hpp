#pragma once
// Distinct one-pixel sprites named f0, f1, ... for frame-sequence tests (no files involved).
#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

namespace animtest {

inline std::vector<engine::Sprite> Frames(const std::string& prefix, int count) {
    std::vector<engine::Sprite> out;
    for (int i = 0; i < count; ++i) {
        auto tex = engine::Texture::Solid(1, 1, {static_cast<uint8_t>(i), 0, 0, 255});
        out.emplace_back(tex, engine::Sprite::DEFAULT_PIXELS_PER_UNIT, engine::Vector2{0.5f, 0.5f},
                         prefix + std::to_string(i));
    }
    return out;
}

}  // namespace animtest
