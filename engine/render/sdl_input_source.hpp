#pragma once
// Turns the window's events into the engine's input: the mouse's left button and the first
// touch are the one primary pointer, Escape (and the Android back key) is the back key, F11
// toggles full screen, closing the window quits, minimising pauses the application.
// Pointer positions are reference pixels with the origin at the bottom-left.
//
// - Input in a window comes from `SdlInputSource`: the left mouse button and the first finger are
//   the one primary pointer (SDL's mouse copies of touches are dropped), Escape and the Android
//   back key are the back key. Tests inject the same events through `TestHarness`.
#include <cstdint>
#include <vector>

#include "engine/core/input.hpp"

namespace engine {

class Engine;
class RenderSystem;

class SdlInputSource : public InputSource {
public:
    SdlInputSource(Engine& engine, RenderSystem& window) : engine_(engine), window_(window) {}
    void Pump(std::vector<InputEvent>& out) override;

private:
    Vector2 FromWindow(float windowX, float windowY) const;

    Engine& engine_;
    RenderSystem& window_;
    bool fingerDown_ = false;
    int64_t primaryFinger_ = 0;
};

}  // namespace engine
