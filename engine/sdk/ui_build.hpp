#pragma once
// Small layout helpers for the provider's own screens (reference pixels, origin bottom-left).
#include <string>

#include "engine/core/math.hpp"

namespace engine {

class GameObject;
class Image;
class Scene;
class Text;

namespace sdk_ui {

GameObject* OverlayCanvas(Scene& scene, const std::string& name, int sortingOrder);
GameObject* Element(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 offset,
                    Vector2 size);
Image* Picture(GameObject* go, const std::string& sprite, Color color = Color::white(),
               bool raycastTarget = false);
Text* Label(GameObject* parent, const std::string& name, const std::string& text, int fontSize,
            Vector2 anchor, Vector2 offset, Vector2 size, Color color);

}  // namespace sdk_ui
}  // namespace engine
