/*
 * Lists the visible UI elements with their kind, label, bounds and whether a click would reach
 * them. It walks the graphics of each shown canvas, describes the object behind each one from its
 * active components, and then asks the event system what the pointer would hit at the centre.
 * Nothing is cached, and every clickable element costs a full raycast. The results hold raw object
 * pointers, so they are good only while those objects live.
 */
#include "engine/ui/ui_tree.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/text.hpp"

namespace engine {

namespace {

// The cast is dynamic because T may be a handler interface that does not derive from Component.
// Disabled components are passed over.
template <class T>
const T* FindOn(const GameObject& go) {
    for (const auto& c : go.components())
        if (c->isActiveAndEnabled())
            if (const auto* t = dynamic_cast<const T*>(c.get())) return t;
    return nullptr;
}

// Searches depth first, so a label deep in the first child is found before one directly on the
// second.
const Text* FirstLabel(const GameObject& go) {
    if (const Text* t = FindOn<Text>(go)) return t;
    for (const Transform* child : go.transform().children())
        if (child->gameObject().activeInHierarchy())
            if (const Text* t = FirstLabel(child->gameObject())) return t;
    return nullptr;
}

// The object whose click handler a hit on `hit` reaches, as the event system finds it.
const GameObject* ClickTarget(const Graphic* hit) {
    if (!hit) return nullptr;
    // A pointer-down handler ends the climb too, so a slider inside a button is its own target.
    for (const Transform* t = &hit->transform(); t; t = t->parent())
        if (FindOn<IPointerClickHandler>(t->gameObject()) || FindOn<IPointerDownHandler>(t->gameObject()))
            return &t->gameObject();
    return nullptr;
}

// Rotation can put any corner at an extreme, so all four are compared; the result is the upright
// box around them.
Rect Bounds(const Rect& local, const UiMatrix& toScreen) {
    const Vector2 corners[4] = {toScreen.Apply({local.x, local.y}),
                                toScreen.Apply({local.x, local.y + local.height}),
                                toScreen.Apply({local.x + local.width, local.y + local.height}),
                                toScreen.Apply({local.x + local.width, local.y})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The comparisons are strict: an element that only touches the screen's edge, or has no area, is
// not on it.
bool OnScreen(const Rect& r) {
    const Rect s = RectTransform::ScreenRect();
    return r.width > 0 && r.height > 0 && r.x < s.x + s.width && r.y < s.y + s.height &&
           r.x + r.width > s.x && r.y + r.height > s.y;
}

}  // namespace

std::vector<UiElement> CollectVisibleUi() {
    std::vector<UiElement> out;
    std::unordered_set<const GameObject*> seen;
    const EventSystem* events = EventSystem::current();
    for (Canvas* canvas : Engine::Current().FindObjectsOfType<Canvas>()) {
        if (!canvas->isShown()) continue;
        canvas->ForEachGraphic([&](Graphic& g, const Rect& local, const UiMatrix& toScreen, float alpha,
                                   bool) {
            GameObject& go = g.gameObject();
            // Alpha is tested before the object is recorded, so a transparent graphic does not
            // hide a later visible one on the same object. The set then lists an object once, even
            // if it has several graphics.
            if (alpha <= 0 || !seen.insert(&go).second) return;
            UiElement e;
            e.object = &go;
            e.name = go.name;
            e.rect = Bounds(local, toScreen);
            if (!OnScreen(e.rect)) return;
            const bool clickable = FindOn<IPointerClickHandler>(go) || FindOn<IPointerDownHandler>(go);
            // Tested first because a slider also handles pointer down and would otherwise be
            // called a button.
            if (FindOn<IDragHandler>(go))
                e.kind = "slider";
            else if (clickable)
                e.kind = "button";
            else if (FindOn<Text>(go))
                e.kind = "text";
            else
                e.kind = "image";
            // A button's label usually sits on a child, so clickable elements search their subtree
            // and others only themselves.
            if (const Text* label = clickable ? FirstLabel(go) : FindOn<Text>(go)) e.text = label->text;
            e.takesClicks = clickable;
            if (clickable) {
                const Button* button = FindOn<Button>(go);
                // Clickable objects without a Button component count as enabled here.
                const bool enabled = !button || button->IsInteractable();
                // The hit may be a child, such as a label, as long as its climb ends at this
                // object; a graphic on top that leads elsewhere makes the element not
                // interactable.
                e.interactable = enabled && events && ClickTarget(events->Raycast(e.rect.center())) == &go;
            }
            out.push_back(std::move(e));
        });
    }
    return out;
}

}  // namespace engine
