#include "engine/animation/graphic_binding.hpp"

#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {

namespace {

// Sprite tracks name their frames; the renderer holds a loaded picture. Each adapter keeps the
// pictures it has shown, so a looping clip looks each name up once and then allocates nothing.
class SpriteRendererGraphic : public AnimatedGraphic {
public:
    explicit SpriteRendererGraphic(SpriteRenderer& r) : renderer_(&r) {}

    std::string GetSpriteName() const override { return renderer_ ? renderer_->sprite.name() : std::string(); }
    void SetSpriteName(const std::string& name) override {
        if (!renderer_) return;
        for (const auto& [n, s] : shown_) {
            if (n == name) {
                renderer_->sprite = s;
                return;
            }
        }
        Sprite s = name.empty() ? Sprite() : Sprite::TryLoad(name);
        shown_.emplace_back(name, s);
        renderer_->sprite = s;
    }
    Color GetColor() const override { return renderer_ ? renderer_->color : Color::white(); }
    void SetColor(Color c) override {
        if (renderer_) renderer_->color = c;
    }

private:
    Ref<SpriteRenderer> renderer_;
    std::vector<std::pair<std::string, Sprite>> shown_;
};

}  // namespace

GraphicBinding BindGraphic(GameObject& go) {
    GraphicBinding b;
    for (const auto& c : go.components()) {
        if (c->destroyRequested()) continue;
        if (auto* g = dynamic_cast<AnimatedGraphic*>(c.get())) {
            b.owner = c.get();
            b.graphic = g;
            return b;
        }
    }
    if (auto* r = go.GetComponent<SpriteRenderer>()) {
        b.owner = r;
        b.adapter = std::make_unique<SpriteRendererGraphic>(*r);
        b.graphic = b.adapter.get();
    }
    return b;
}

}  // namespace engine
