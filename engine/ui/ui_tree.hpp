#pragma once
// What a tester or a script sees of the UI: every visible element (an object with a graphic on a
// shown canvas, inside the screen, with an effective group alpha above 0), by object name.
// Rectangles are in reference pixels, origin bottom-left; the caller maps them to the window.
#include <string>
#include <vector>

#include "engine/ui/rect_transform.hpp"

namespace engine {

class GameObject;

struct UiElement {
    GameObject* object = nullptr;
    std::string name;
    std::string kind;  // "button", "slider", "text", "image"
    std::string text;  // its label's text, or empty
    Rect rect;         // screen bounds
    bool takesClicks = false;
    // Takes clicks, is enabled, and a click at its centre would reach it through everything drawn above.
    bool interactable = false;
};

std::vector<UiElement> CollectVisibleUi();

}  // namespace engine
