/*
 * Walks a canvas's subtree depth first, handing each active graphic its layout and the combined
 * state of its groups. Parents come before children, which gives the drawing order.
 */
#pragma once
// Template bodies of Canvas (canvas.hpp).
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_group.hpp"

namespace engine {

template <class F>
void Canvas::ForEachGraphic(F&& visit) const {
    const Rect screen = RectTransform::ScreenRect();
    Visit(gameObject(), screen, UiMatrix{}, GroupState{1.0f, true}, visit);
}

template <class F>
void Canvas::Visit(const GameObject& go, const Rect& parentRect, const UiMatrix& parentToScreen,
                   GroupState state, F& visit) const {
    if (!go.activeInHierarchy()) return;
    Rect local = parentRect;
    UiMatrix toScreen = parentToScreen;
    // The canvas's own object keeps the screen rectangle it was given.
    if (&go != &gameObject())
        if (const auto* rt = go.GetComponent<RectTransform>())
            rt->LayoutIn(parentRect, parentToScreen, local, toScreen);
    // Groups are gathered before graphics are visited, so component order on an object doesn't
    // matter. Nested alphas of 0.5 and 0.5 give 0.25.
    for (const auto& c : go.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (const auto* g = dynamic_cast<const UiGroup*>(c.get())) {
            if (g->groupIgnoresParentGroups()) state = {1.0f, true};
            state.alpha *= g->groupAlpha();
            state.blocks = state.blocks && g->groupBlocksRaycasts();
        }
    }
    for (const auto& c : go.components())
        if (c->isActiveAndEnabled())
            if (auto* graphic = dynamic_cast<Graphic*>(c.get()))
                visit(*graphic, local, toScreen, state.alpha, state.blocks);
    // `state` is passed by value, so one child's groups don't affect its siblings.
    for (const Transform* child : go.transform().children())
        Visit(child->gameObject(), local, toScreen, state, visit);
}

}  // namespace engine
