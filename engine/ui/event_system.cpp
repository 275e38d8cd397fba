/*
 * Turns the pointer's state into press, drag, release and click calls on UI components. Update
 * finds the topmost graphic under a press, remembers which components will handle the rest of the
 * gesture, and sends later events to those. Releasing or disabling the system ends the gesture and
 * forgets them.
 */
#include "engine/ui/event_system.hpp"

#include <tuple>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/render/scene_walk.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/graphic_raycaster.hpp"

namespace engine {

namespace {
// Drawing order of a canvas: camera canvases by camera depth, then overlays; then sortingOrder.
std::tuple<int, float, int> DrawRank(const Canvas& c) {
    const Camera* cam = c.overlayCamera();
    // Tuples compare left to right, so an overlay beats a camera canvas whatever their sorting
    // orders, and among overlays 5000 beats 4000.
    return {cam ? 0 : 1, cam ? cam->depth : 0.0f, c.sortingOrder};
}
}  // namespace

EventSystem* EventSystem::current() {
    return Engine::Current().FindObjectOfType<EventSystem>();
}

// Each raycaster offers its own hit; the one on the canvas drawn last wins. Null when nothing is
// hit.
Graphic* EventSystem::Raycast(Vector2 screen) const {
    Graphic* best = nullptr;
    std::tuple<int, float, int> bestRank{};
    ForEachActiveComponent(Engine::Current(), [&](Component& c) {
        auto* raycaster = dynamic_cast<GraphicRaycaster*>(&c);
        if (!raycaster) return;
        Graphic* hit = raycaster->Raycast(screen);
        if (!hit) return;
        const auto rank = DrawRank(*raycaster->canvas());
        if (!best || rank >= bestRank) {  // equal rank: the later canvas draws on top
            best = hit;
            bestRank = rank;
        }
    });
    return best;
}

bool EventSystem::IsPointerOverGameObject() const {
    return Raycast(Input::pointerPosition()) != nullptr;
}

// Climbs from the hit graphic to the nearest enabled handler, so a press on a label reaches the
// button above it.
template <class Handler>
Component* EventSystem::FindHandler(Graphic* hit) {
    if (!hit) return nullptr;
    for (const Transform* t = &hit->transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return c.get();
    return nullptr;
}

void EventSystem::Update() {
    const Vector2 pos = Input::pointerPosition();
    if (Input::GetPointerDown()) {
        Graphic* hit = Raycast(pos);
        pressed_ = true;
        pressPosition_ = lastPosition_ = pos;
        const PointerEventData e{pos, pos, {0, 0}};
        // The release handler is fixed at the press and is told even if the pointer has moved off
        // it. The three lookups are separate, so a click and a drag may belong to different
        // objects.
        pressedDown_ = FindHandler<IPointerUpHandler>(hit);
        pressedClick_ = FindHandler<IPointerClickHandler>(hit);
        pressedDrag_ = FindHandler<IDragHandler>(hit);
        if (Component* h = FindHandler<IPointerDownHandler>(hit))
            dynamic_cast<IPointerDownHandler*>(h)->OnPointerDown(e);
    }
    // There is no drag threshold: moving from (10, 10) to (13, 10) sends a delta of (3, 0).
    if (pressed_ && Input::GetPointer() && !(pos == lastPosition_)) {
        const PointerEventData e{pos, pressPosition_, pos - lastPosition_};
        lastPosition_ = pos;
        if (Component* h = pressedDrag_.get(); h && h->isActiveAndEnabled())
            dynamic_cast<IDragHandler*>(h)->OnDrag(e);
    }
    // Not an else branch: a press and release within one frame are both handled in this call.
    if (Input::GetPointerUp() && pressed_) {
        const PointerEventData e{pos, pressPosition_, pos - lastPosition_};
        pressed_ = false;
        if (Component* h = pressedDown_.get(); h && h->isActiveAndEnabled())
            dynamic_cast<IPointerUpHandler*>(h)->OnPointerUp(e);
        Component* click = FindHandler<IPointerClickHandler>(Raycast(pos));
        // A click needs the same component under press and release. The null test keeps two misses
        // from counting as a match.
        if (click && click == pressedClick_.get())
            dynamic_cast<IPointerClickHandler*>(click)->OnPointerClick(e);
        pressedDown_.Reset();
        pressedClick_.Reset();
        pressedDrag_.Reset();
    }
}

// Drops the gesture without sending a release or a click.
void EventSystem::OnDisable() {
    pressed_ = false;
    pressedDown_.Reset();
    pressedClick_.Reset();
    pressedDrag_.Reset();
}

}  // namespace engine
