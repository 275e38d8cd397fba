#pragma once
// Finds and clicks UI elements by name in a test engine, as an input script does.
#include <string>
#include <vector>

#include "engine/core/test_harness.hpp"
#include "engine/ui/ui_tree.hpp"

namespace uitest {

inline std::vector<engine::UiElement> Named(const std::string& name) {
    std::vector<engine::UiElement> out;
    for (auto& e : engine::CollectVisibleUi())
        if (e.name == name) out.push_back(e);
    return out;
}

// Visible and, when it takes clicks, reachable by one.
inline bool Ready(const std::string& name) {
    for (const auto& e : Named(name))
        if (!e.takesClicks || e.interactable) return true;
    return false;
}

// A press and, on the next frame, a release at the element's centre; false if it is not there once.
inline bool Click(engine::TestHarness& h, const std::string& name) {
    const auto found = Named(name);
    if (found.size() != 1) return false;
    const engine::Vector2 at = found.front().rect.center();
    h.PointerMove(at);
    h.PointerDown(at);
    h.Frame();
    h.PointerUp(at);
    h.Frame();
    return true;
}

inline bool WaitFor(engine::TestHarness& h, const std::string& name, int maxFrames = 1800) {
    return h.RunUntil([&] { return Ready(name); }, maxFrames);
}

}  // namespace uitest
