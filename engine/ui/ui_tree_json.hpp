#pragma once
// The visible UI as the `--ui-tree` file and the page's uiTree() give it: one object per element,
// {name, kind, text, rect: [x, y, w, h], interactable}, the rectangle in the output's pixels from
// its top-left through the viewport the frame is drawn with.
#include "engine/core/json.hpp"
#include "engine/render/letterbox.hpp"

namespace engine {

Json VisibleUiJson(const Viewport& view);

}  // namespace engine
