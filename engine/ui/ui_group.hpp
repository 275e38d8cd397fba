#pragma once
// A component that changes how a whole UI subtree draws and takes input (a canvas group).
// Canvases multiply the alphas of every group on the path to a graphic, and a graphic takes
// pointer input only if no group on that path blocks it.
namespace engine {

class Component;

class UiGroup {
public:
    virtual ~UiGroup() = default;
    virtual float groupAlpha() const = 0;
    virtual bool groupBlocksRaycasts() const = 0;  // false: the subtree lets the pointer through
    virtual bool groupInteractable() const = 0;    // false: buttons in the subtree ignore clicks
    // True: the groups above this one have no say in its subtree.
    virtual bool groupIgnoresParentGroups() const { return false; }
};

// Whether the groups on the path from `element` up to the root (or to the first group that
// ignores its parents) all let the element be used. What buttons and sliders ask.
bool GroupsAllowInteraction(const Component& element);

}  // namespace engine
