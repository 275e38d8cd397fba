#pragma once
// Lets an animator's alpha (and colour) track fade a whole UI section: the colour's alpha is the
// section's canvas group alpha. Sits on the animator's object next to the CanvasGroup; the sprite
// name is not a thing a section has, so sprite tracks change nothing.
#include <string>

#include "engine/animation/animated_graphic.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace game {

class CanvasGroupGraphic : public engine::Component, public engine::AnimatedGraphic {
public:
    std::string GetSpriteName() const override { return {}; }
    void SetSpriteName(const std::string&) override {}
    engine::Color GetColor() const override;
    void SetColor(engine::Color color) override;

    engine::Ref<engine::CanvasGroup> group;
};

}  // namespace game
