#include "engine/animation/graphic_binding.hpp"

#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"

namespace engine {

namespace {

// Sprite tracks name their frames; renderers and images hold loaded pictures. Each adapter keeps
// the pictures it has shown, so a looping clip looks each name up once and then allocates nothing.
class SpriteCache {
public:
    const Sprite& Get(const std::string& name) {
        for (const auto& [n, s] : shown_)
            if (n == name) return s;
        shown_.emplace_back(name, name.empty() ? Sprite() : Sprite::TryLoad(name));
        return shown_.back().second;
    }

private:
    std::vector<std::pair<std::string, Sprite>> shown_;
};

// A SpriteRenderer or a UI Image: both show a `sprite` tinted by `color`.
template <class T>
class PictureGraphic : public AnimatedGraphic {
public:
    explicit PictureGraphic(T& target) : target_(&target) {}

    std::string GetSpriteName() const override { return target_ ? target_->sprite.name() : std::string(); }
    void SetSpriteName(const std::string& name) override {
        if (target_) target_->sprite = cache_.Get(name);
    }
    void PreloadSprite(const std::string& name) override { cache_.Get(name); }
    Color GetColor() const override { return target_ ? target_->color : Color::white(); }
    void SetColor(Color c) override {
        if (target_) target_->color = c;
    }

private:
    Ref<T> target_;
    SpriteCache cache_;
};

// Any other UI graphic (text): colour only.
class ColourGraphic : public AnimatedGraphic {
public:
    explicit ColourGraphic(Graphic& target) : target_(&target) {}

    std::string GetSpriteName() const override { return {}; }
    void SetSpriteName(const std::string&) override {}
    Color GetColor() const override { return target_ ? target_->color : Color::white(); }
    void SetColor(Color c) override {
        if (target_) target_->color = c;
    }

private:
    Ref<Graphic> target_;
};

template <class A, class T>
GraphicBinding Adapt(T& target) {
    GraphicBinding b;
    b.owner = &target;
    b.adapter = std::make_unique<A>(target);
    b.graphic = b.adapter.get();
    return b;
}

}  // namespace

GraphicBinding BindGraphic(GameObject& go) {
    for (const auto& c : go.components()) {
        if (c->destroyRequested()) continue;
        if (auto* g = dynamic_cast<AnimatedGraphic*>(c.get())) {
            GraphicBinding b;
            b.owner = c.get();
            b.graphic = g;
            return b;
        }
    }
    if (auto* r = go.GetComponent<SpriteRenderer>()) return Adapt<PictureGraphic<SpriteRenderer>>(*r);
    if (auto* i = go.GetComponent<Image>()) return Adapt<PictureGraphic<Image>>(*i);
    if (auto* g = go.GetComponent<Graphic>()) return Adapt<ColourGraphic>(*g);
    return {};
}

}  // namespace engine
