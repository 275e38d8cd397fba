#pragma once
// Fades a sprite renderer's colour, with the same steps as FadeUI (start colour on the first step,
// end colour on the step that reaches fadeTime, ended or turned round on the step after). It has
// no end action; owners poll IsFading. Without a renderer set, the one on the same object is used.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

class FadeSprite : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Color srcColor = engine::Color::white();
    engine::Color dstColor = engine::Color::white();
    float fadeTime = 0;      // seconds
    float currentTimer = 0;  // seconds
    float t = 0;             // the last step's ratio
    bool fading = false;
    bool looped = false;

    void PrepareToFade(engine::Color srcColor, engine::Color dstColor, float fadeTime, bool looped);
    // White with the given alphas.
    void PrepareToFade(float srcAlpha, float dstAlpha, float fadeTime, bool looped);
    void PrepareToFadeIn(float fadeTime);
    void PrepareToFadeOut(float fadeTime);
    void UpdateFade(float deltaTime);
    bool IsFading() const { return fading; }

private:
    void Init();
    engine::SpriteRenderer* Renderer();
};

}  // namespace game
