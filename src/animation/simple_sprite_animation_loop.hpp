#pragma once
// Plays `initialFrames` once, then cycles `framesLoop` for ever.
#include <vector>

#include "engine/core/object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/animation/abstract_sprite_animation.hpp"

namespace game {

class SimpleSpriteAnimationLoop : public AbstractSpriteAnimation {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float frameTime = 0.1f;
    std::vector<engine::Sprite> initialFrames;
    std::vector<engine::Sprite> framesLoop;
    // The array in use: one of the two above (null until Init).
    const std::vector<engine::Sprite>* currentFrames = nullptr;
    bool looping = false;  // `framesLoop` is in use
    float currentTimer = 0;
    int currentFrameIndex = 0;

    void Start() override { Init(); }

    // Starts the intro and shows its first frame; `currentFrameIndex` keeps its value.
    void Init() override;
    void Restart() override {}
    void UpdateAnimation(float deltaTime) override;
    // Always frame 0 of the array in use, whatever `dstFrame` is.
    void GoToFrame(int dstFrame) override;

private:
    void Show();
};

}  // namespace game
