/*
 * Turns the visible UI elements into a JSON array, converting each rectangle from reference pixels
 * to output pixels.
 */
#include "engine/ui/ui_tree_json.hpp"

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tree.hpp"

namespace engine {

Json VisibleUiJson(const Viewport& view) {
    const int refHeight = static_cast<int>(RectTransform::ScreenRect().height);
    Json elements = Json::array();
    for (const UiElement& e : CollectVisibleUi()) {
        // Reference y grows upwards, so the top edge is y + height: y 100 with height 50 gives
        // 150.
        const Vector2 topLeft = view.ReferenceToOutput({e.rect.x, e.rect.y + e.rect.height}, refHeight);
        elements.push_back(
            {{"name", e.name},
             {"kind", e.kind},
             {"text", e.text},
             {"rect", {topLeft.x, topLeft.y, e.rect.width * view.scale, e.rect.height * view.scale}},
             {"interactable", e.interactable}});
    }
    return elements;
}

}  // namespace engine
