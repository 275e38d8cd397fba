/*
 * Climbs from an element to the root, asking each active group whether input is allowed.
 */
#include "engine/ui/ui_group.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

bool GroupsAllowInteraction(const Component& element) {
    for (const Transform* t = &element.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (c->isActiveAndEnabled())
                if (const auto* g = dynamic_cast<const UiGroup*>(c.get())) {
                    // Asked before the parents are cut off, so a group that ignores its parents
                    // can still refuse.
                    if (!g->groupInteractable()) return false;
                    if (g->groupIgnoresParentGroups()) return true;
                }
    return true;
}

}  // namespace engine
