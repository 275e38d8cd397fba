#pragma once
// Finds the graphic on an object that sprite and colour tracks drive: a sprite renderer, a UI
// image (sprite and colour) or another UI graphic (colour only).
#include <memory>

#include "engine/animation/animated_graphic.hpp"

namespace engine {

class Component;
class GameObject;

struct GraphicBinding {
    Component* owner = nullptr;  // the component behind `graphic`; the binding is dead once it is destroyed
    AnimatedGraphic* graphic = nullptr;
    std::unique_ptr<AnimatedGraphic> adapter;  // set when `graphic` adapts an engine renderer
};

// The first component of `go` that is an AnimatedGraphic, else an adapter over the object's sprite
// renderer or UI image; an empty binding when there is none.
GraphicBinding BindGraphic(GameObject& go);

}  // namespace engine
