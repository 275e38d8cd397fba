#include "engine/ui/canvas.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace engine {

void Canvas::Awake() {
    // The root always covers the whole screen, whatever layout it was given.
    if (auto* rt = GetComponent<RectTransform>(); rt && isRootCanvas()) rt->Stretch();
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

const Camera* Canvas::overlayCamera() const {
    return renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
}

bool Canvas::isShown() const {
    if (!isActiveAndEnabled() || !isRootCanvas()) return false;
    const Camera* cam = overlayCamera();
    return !cam || cam->isActiveAndEnabled();
}

void Canvas::DrawOverlay(DrawList& list) {
    if (!isRootCanvas()) return;
    const CanvasGroup* group = GetComponent<CanvasGroup>();
    const float groupAlpha = group && group->isActiveAndEnabled() ? group->groupAlpha() : 1.0f;
    const bool kept = group && group->fadeFromSnapshot;
    if (group && group->fadeAsOnePicture && group->isActiveAndEnabled() && groupAlpha > 0 && groupAlpha < 1) {
        // Every graphic at its alpha without the group's, then the whole at the group's.
        bool held = false;
        if (kept)
            held = list.BeginKeptLayer(group->snapshotId.value);
        else
            list.BeginLayer();
        if (!held)
            ForEachGraphic([&](Graphic& g, const Rect& local, const UiMatrix& toScreen, float alpha, bool) {
                g.Populate(list, toScreen, local, alpha / groupAlpha);
            });
        list.EndLayer(groupAlpha);
        return;
    }
    if (kept) list.DropKeptLayer(group->snapshotId.value);  // the fade is over: the next one composes afresh
    ForEachGraphic([&](Graphic& g, const Rect& local, const UiMatrix& toScreen, float alpha, bool) {
        g.Populate(list, toScreen, local, alpha);  // at 0 too: a graphic readies what it will show
    });
}

}  // namespace engine
