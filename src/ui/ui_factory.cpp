/*
 * Builds interface objects in code by creating them under a parent and adding their components.
 * Element makes the placed rectangle that Label, Button and TextButton start from, while Picture
 * adds an image to an object that already exists. Callers get back the object or component just
 * made and can go on adjusting it. Except for CanvasRoot's optional parent, the parent or object
 * passed in must not be null.
 */
#include "src/ui/ui_factory.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "src/ui/custom_button.hpp"
#include "src/ui/pictures_on_demand.hpp"

namespace game::ui {

engine::GameObject* CanvasRoot(engine::Scene& scene, const std::string& name, int sortingOrder,
                               engine::GameObject* parent) {
    auto* go = scene.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go->AddComponent<engine::RectTransform>()->Stretch();
    go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    go->AddComponent<engine::GraphicRaycaster>();
    return go;
}

engine::GameObject* Element(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 offset, engine::Vector2 size) {
    auto* go = parent->scene().CreateGameObject(name, &parent->transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Equal anchors pin the rectangle to one point, so it keeps its size when the parent's
    // changes. With TOP in a 1080 x 1920 parent that point is (540, 1920), and an offset of {0,
    // -200} moves it to (540, 1720).
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = offset;
    rt->sizeDelta = size;
    return go;
}

engine::GameObject* Fill(engine::GameObject* parent, const std::string& name) {
    auto* go = parent->scene().CreateGameObject(name, &parent->transform());
    go->AddComponent<engine::RectTransform>()->Stretch();
    return go;
}

engine::Image* Picture(engine::GameObject* go, const std::string& sprite, engine::Color color,
                       bool raycastTarget) {
    auto* image = go->AddComponent<engine::Image>();
    // An empty name attempts no load, which PictureLater and TextButton rely on.
    if (!sprite.empty()) image->sprite = engine::Sprite::TryLoad(sprite);
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

engine::Image* PictureLater(engine::GameObject* go, const std::string& sprite, PicturesOnDemand& later,
                            engine::Color color, bool raycastTarget) {
    // The empty name keeps Picture from loading now; the real name goes to `later` with the image.
    engine::Image* image = Picture(go, {}, color, raycastTarget);
    later.Add(image, sprite);
    return image;
}

engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text,
                    int fontSize, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size,
                    engine::Color color) {
    auto* label = Element(parent, name, anchor, offset, size)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

CustomButton* Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                     engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size,
                     std::function<void()> onClick, const std::string& label) {
    auto* go = Element(parent, name, anchor, offset, size);
    engine::Image* background = Picture(go, sprite, engine::Color::white(), true);
    auto* button = go->AddComponent<CustomButton>();
    button->spBackground.Reset(background);
    // An empty function adds no listener; the caller can still add one to the returned button.
    if (onClick) button->AddListener(std::move(onClick));
    if (!label.empty()) {
        // The font size follows the height, cut to a whole number: 120 high gives 43. The label is
        // 24 narrower than the button, so a width of 400 leaves 376 for the words.
        engine::Text* text = Label(go, name + "Label", label, static_cast<int>(size.y * 0.36f), CENTER,
                                   {0, 4}, {size.x - 24, size.y}, {0.25f, 0.12f, 0.2f, 1});
        text->fontStyle = engine::FontStyle::Bold;
    }
    return button;
}

CustomButton* TextButton(engine::GameObject* parent, const std::string& name, const std::string& text,
                         int fontSize, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size,
                         engine::Color color, std::function<void()> onClick) {
    auto* go = Element(parent, name, anchor, offset, size);
    // Alpha 0 hides the rectangle while it still takes raycasts, so the whole size can be tapped,
    // not just the letters.
    Picture(go, {}, {1, 1, 1, 0}, true);
    auto* button = go->AddComponent<CustomButton>();
    if (onClick) button->AddListener(std::move(onClick));
    engine::Text* label = Label(go, name + "Label", text, fontSize, CENTER, {0, 0}, size, color);
    // The background is invisible, so the words serve as the button's target graphic.
    button->targetGraphic.Reset(label);
    return button;
}

}  // namespace game::ui
