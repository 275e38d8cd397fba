#pragma once
// A screen-space UI root. Its subtree draws in hierarchy order (parents before children,
// siblings in order) over the screen's reference rectangle. An overlay canvas draws after every
// camera; a camera canvas draws right after its camera's renderers and not while that camera is
// off (a destroyed camera makes it an overlay). Canvases with the same camera (or none) draw in
// increasing sortingOrder. A canvas inside another canvas's subtree is part of that one.
//
// - `engine/ui`: `Canvas` (overlay, or bound to a camera with `worldCamera`; `sortingOrder`),
//   `RectTransform` (anchors, pivot, anchoredPosition, sizeDelta in reference pixels; the object's
//   Transform adds position, z rotation and scale about the pivot), `Image` (sprite or flat colour,
//   preserve-aspect, filled; a fully transparent one draws nothing but still takes the pointer, the
//   way hit areas are made), `Text`, `Button` (`onClick`, `AddListener` for listeners that live
//   as long as the button, pressed and disabled tints), `GraphicRaycaster` (its enabled flag is the
//   canvas's "takes touches" switch) and `EventSystem` (`IsPointerOverGameObject`, and pointer
//   down/up/click/drag delivered to the first handler on the hit object or its parents; the canvas
//   drawn last wins). `CanvasGroup` (`alpha`, `interactable`, `blocksRaycasts`,
//   `ignoreParentGroups`) is the `UiGroup` that canvases, raycasts, buttons and sliders honour:
//   alphas multiply down the tree, a group that does not block lets the pointer through to what
//   lies below (another canvas included), and `GroupsAllowInteraction` is the one check buttons and
//   sliders make. `Slider` (`minValue`, `maxValue`, `wholeNumbers`, `value()`/`SetValue`,
//   `SetValueWithoutNotify`, `onValueChanged` raised once per change, four directions) lays out its
//   `fillRect` and `handleRect` by their anchors inside the track (the handle's or fill's parent)
//   and takes the value from the pointer's place along the track on pointer down and drag.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen_overlay.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

class Graphic;
class GameObject;

class Canvas : public Component, public ScreenOverlay {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    int sortingOrder = 0;

    bool isRootCanvas() const;
    // Whether this canvas is drawn this frame (and so can be hit by the pointer).
    bool isShown() const;

    // Visits the subtree's active graphics in drawing order with their layout and the state of
    // the groups above them: visit(graphic, local rect, to-screen map, alpha, blocksRaycasts).
    template <class F>
    void ForEachGraphic(F&& visit) const;

    void Awake() override;
    const Camera* overlayCamera() const override;
    int overlaySortingOrder() const override { return sortingOrder; }
    void DrawOverlay(DrawList& list) override;

private:
    struct GroupState {
        float alpha;
        bool blocks;
    };
    template <class F>
    void Visit(const GameObject& go, const Rect& parentRect, const UiMatrix& parentToScreen, GroupState state,
               F& visit) const;
};

}  // namespace engine

#include "engine/ui/canvas_impl.hpp"
