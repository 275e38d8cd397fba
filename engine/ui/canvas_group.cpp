/*
 * Limits a group's opacity before Canvas::Visit multiplies it in.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/core/math.hpp"

namespace engine {

float CanvasGroup::groupAlpha() const {
    return Mathf::Clamp01(alpha);
}

}  // namespace engine
