/*
 * Maps a colour onto a canvas group: reads give white with the group's alpha, or 1 without a
 * group, and writes drop red, green and blue.
 */
#include "src/ui/canvas_group_graphic.hpp"

namespace game {

engine::Color CanvasGroupGraphic::GetColor() const {
    const engine::CanvasGroup* g = group.get();
    return {1, 1, 1, g ? g->alpha : 1.0f};
}

void CanvasGroupGraphic::SetColor(engine::Color color) {
    if (engine::CanvasGroup* g = group.get()) g->alpha = color.a;
}

}  // namespace game
