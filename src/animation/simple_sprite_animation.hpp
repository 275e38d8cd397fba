#pragma once
// Cycles `frames` on a sprite renderer, one frame every `frameTime` seconds of the owner's time.
#include <vector>

#include "engine/core/object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/animation/abstract_sprite_animation.hpp"

namespace game {

class SimpleSpriteAnimation : public AbstractSpriteAnimation {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // null: only the indices advance
    float frameTime = 0.1f;
    std::vector<engine::Sprite> frames;
    bool randomStart = false;
    float currentTimer = 0;
    int currentFrameIndex = 0;

    void Start() override { Init(); }

    // Back to frame 0 with the timer at 0; with `randomStart`, a random frame. Shows nothing.
    void Init() override;
    void Restart() override;
    // The overshoot beyond `frameTime` is dropped, so long frames never skip pictures.
    void UpdateAnimation(float deltaTime) override;
    // Always frame 0, whatever `dstFrame` is.
    void GoToFrame(int dstFrame) override;

private:
    void Show();
};

}  // namespace game
