#pragma once
// Small builders for the screens' layouts, in reference pixels (1080 x 1920, origin bottom-left).
// A layout reads as a list of elements: each placed by an anchor point of its parent, an offset
// from it and a size.
#include <functional>
#include <string>

#include "engine/core/math.hpp"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

namespace game {

class CustomButton;
class PicturesOnDemand;

namespace ui {

// Anchor points of the parent rectangle.
inline constexpr engine::Vector2 CENTER{0.5f, 0.5f};
inline constexpr engine::Vector2 TOP{0.5f, 1.0f};
inline constexpr engine::Vector2 BOTTOM{0.5f, 0.0f};
inline constexpr engine::Vector2 TOP_LEFT{0.0f, 1.0f};
inline constexpr engine::Vector2 TOP_RIGHT{1.0f, 1.0f};

// A screen-space overlay canvas with a raycaster, covering the screen.
engine::GameObject* CanvasRoot(engine::Scene& scene, const std::string& name, int sortingOrder,
                               engine::GameObject* parent = nullptr);
engine::GameObject* Element(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                            engine::Vector2 offset, engine::Vector2 size);
// Fills its parent.
engine::GameObject* Fill(engine::GameObject* parent, const std::string& name);
// An image of a content sprite (empty name: a flat colour).
engine::Image* Picture(engine::GameObject* go, const std::string& sprite,
                       engine::Color color = engine::Color::white(), bool raycastTarget = false);
// The same, with its picture loaded only when `later` is asked for (a screen hidden when built).
engine::Image* PictureLater(engine::GameObject* go, const std::string& sprite, PicturesOnDemand& later,
                            engine::Color color = engine::Color::white(), bool raycastTarget = false);
engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text,
                    int fontSize, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size,
                    engine::Color color = engine::Color::white());
// A button showing a sprite, with an optional label on top; the click runs `onClick`.
CustomButton* Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                     engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size,
                     std::function<void()> onClick, const std::string& label = {});

// A button that is only its words (a link): a transparent hit area with a label.
CustomButton* TextButton(engine::GameObject* parent, const std::string& name, const std::string& text,
                         int fontSize, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size,
                         engine::Color color, std::function<void()> onClick);

}  // namespace ui
}  // namespace game
