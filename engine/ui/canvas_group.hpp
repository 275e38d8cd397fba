#pragma once
// Fades, hides from the pointer or switches off a whole UI subtree at once. `alpha` multiplies into every
// graphic below (with the groups above it unless `ignoreParentGroups`); with `blocksRaycasts` off the pointer
// passes through the subtree to what lies under it; with `interactable` off its buttons and sliders ignore
// the pointer but still stop it. A disabled group has no effect.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/ui/ui_group.hpp"

namespace engine {

class CanvasGroup : public Component, public UiGroup {
public:
    float alpha = 1;  // 0..1; values outside are clamped when drawn
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    // On a root canvas: while partly transparent, the canvas is composed at full opacity and laid
    // over what is under it as one picture, so none of its pieces shows through another (a
    // loading screen fading over the next scene).
    bool fadeAsOnePicture = false;
    // With fadeAsOnePicture, for a canvas that covers what is under it (a loading screen): its
    // picture is composed once, at the first frame of a fade, and that picture is faded for the
    // rest of it, so a fade frame costs one mix instead of composing the canvas again. What moves
    // on it (a turning spinner) holds still until the fade ends.
    bool fadeFromSnapshot = false;
    // Names the group's kept picture to the renderer: unique for the run, never reused (a copy
    // of the group gets its own).
    struct SnapshotId {
        uint64_t value = Next();
        SnapshotId() = default;
        SnapshotId(const SnapshotId&) : value(Next()) {}
        SnapshotId& operator=(const SnapshotId&) { return *this; }
        static uint64_t Next();
    };
    SnapshotId snapshotId;

    float groupAlpha() const override;
    bool groupBlocksRaycasts() const override { return blocksRaycasts; }
    bool groupInteractable() const override { return interactable; }
    bool groupIgnoresParentGroups() const override { return ignoreParentGroups; }
};

}  // namespace engine
