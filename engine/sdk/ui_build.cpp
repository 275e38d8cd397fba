/*
 * Creates the game objects from which the banner and the card are assembled. OverlayCanvas makes
 * the root, Element places a child under a parent, and Picture and Label put an image or text on
 * it. The returned pointers are borrowed: callers that need them later keep them in a Ref.
 */
#include "engine/sdk/ui_build.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace engine::sdk_ui {

GameObject* OverlayCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject* go = scene.CreateGameObject(name);
    go->AddComponent<RectTransform>()->Stretch();
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    // EventSystem looks for hits through raycasters, so without this one nothing on the canvas
    // would receive the pointer.
    go->AddComponent<GraphicRaycaster>();
    return go;
}

GameObject* Element(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 offset,
                    Vector2 size) {
    GameObject* go = parent->scene().CreateGameObject(name, &parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    // With both anchors on one point the parent's size adds nothing, so sizeDelta is the element's
    // actual size.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = offset;
    rt->sizeDelta = size;
    return go;
}

// An empty sprite name gives a plain block of `color`. The component is added to `go` itself, not
// to a new child.
Image* Picture(GameObject* go, const std::string& sprite, Color color, bool raycastTarget) {
    auto* image = go->AddComponent<Image>();
    if (!sprite.empty()) image->sprite = Sprite::TryLoad(sprite);
    image->color = color;
    image->raycastTarget = raycastTarget;
    image->preserveAspect = !sprite.empty();
    return image;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, int fontSize,
            Vector2 anchor, Vector2 offset, Vector2 size, Color color) {
    auto* label = Element(parent, name, anchor, offset, size)->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

}  // namespace engine::sdk_ui
