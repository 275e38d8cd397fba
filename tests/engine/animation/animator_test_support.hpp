#pragma once
// Shared pieces of the animator tests: a graphic that records what tracks write, and controllers
// built from inline JSON.
#include <string>

#include "engine/animation/animated_graphic.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/component.hpp"
#include "engine/core/json.hpp"

namespace animtest {

class FakeGraphic : public engine::Component, public engine::AnimatedGraphic {
public:
    std::string sprite = "base";
    engine::Color color = engine::Color::white();
    int spriteWrites = 0;

    std::string GetSpriteName() const override { return sprite; }
    void SetSpriteName(const std::string& s) override {
        sprite = s;
        ++spriteWrites;
    }
    engine::Color GetColor() const override { return color; }
    void SetColor(engine::Color c) override { color = c; }
};

inline std::shared_ptr<const engine::AnimatorController> Controller(const std::string& json) {
    return engine::AnimatorController::FromJson(engine::JsonFile("test.json", json));
}

}  // namespace animtest
