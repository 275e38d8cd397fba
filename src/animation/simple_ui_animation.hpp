#pragma once
// Cycles `frames` on a UI image, as SimpleSpriteAnimation does on a sprite renderer.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"

namespace game {

class SimpleUIAnimation : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    std::vector<engine::Sprite> frames;
    float frameTime = 0.1f;
    bool randomStart = false;
    float currentTimer = 0;
    int currentFrameIndex = 0;

    void Start() override { Init(); }

    void Init();
    void Restart();
    void UpdateAnimation(float deltaTime);

private:
    void Show();
};

}  // namespace game
