#pragma once
// What sprite and colour tracks drive: the picture and tint of a sprite renderer or UI image.
// A component may implement it directly; the engine's own renderers are reached through adapters
// (graphic_binding.hpp), so this module does not depend on how they store their state.
#include <string>

#include "engine/core/math.hpp"

namespace engine {

class AnimatedGraphic {
public:
    virtual ~AnimatedGraphic() = default;
    virtual std::string GetSpriteName() const = 0;
    virtual void SetSpriteName(const std::string& sprite) = 0;
    // Called when an animator binds, for every picture it may show later: loading happens then,
    // so switching pictures while the animation plays allocates nothing.
    virtual void PreloadSprite(const std::string& /*sprite*/) {}
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

}  // namespace engine
