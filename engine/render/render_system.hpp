#pragma once
// The picture: owns the window (or, headless, an offscreen software target) and draws every
// frame. The game is laid out for a portrait reference screen of 1080 × 1920; the picture is
// scaled into the output with bars where the aspect differs. Screen coordinates seen by the game
// (input, cameras, UI) are always reference pixels with the origin at the bottom-left.
//
// Each frame: the output is cleared to black; enabled cameras draw in increasing depth (a camera
// clears to its background colour first unless its clearFlags say otherwise), each followed by
// the UI overlays bound to it; then the overlays bound to no camera.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/letterbox.hpp"
#include "engine/render/texture.hpp"

namespace engine {

class Engine;
class InputSource;

struct RenderConfig {
    bool headless = false;  // software renderer over an offscreen picture: identical on every machine
    // Output size in pixels. 0: headless 1080 × 1920; a window fitted to the display otherwise.
    int width = 0;
    int height = 0;
    std::string title;  // empty: the application's title
    bool fullscreen = false;
};

class RenderSystem : public EngineSystem {
public:
    static constexpr int REFERENCE_WIDTH = 1080;
    static constexpr int REFERENCE_HEIGHT = 1920;

    // Sets the engine's screen size to the reference resolution and, with a window, installs the
    // window's input source. Throws std::runtime_error with SDL's reason when no output can be had.
    RenderSystem(Engine& engine, RenderConfig config = {});
    ~RenderSystem() override;

    void Render() override;

    bool headless() const;
    int outputWidth() const;
    int outputHeight() const;
    Viewport viewport() const;
    void ToggleFullscreen();
    // A window position (SDL's window coordinates, top-left origin) as a reference screen point.
    Vector2 WindowToScreen(float windowX, float windowY) const;
    // A position given as fractions of the window (touch events) as a reference screen point.
    Vector2 NormalizedWindowToScreen(float x, float y) const;

    // Draws the current state again (nothing advances) and reads the output back: RGBA rows from
    // the top. False when the backend cannot read pixels.
    bool Capture(std::vector<Color32>& pixels, int& width, int& height);
    // Capture written as PNG. False with the reason on stderr.
    bool SaveScreenshot(const std::string& path);

    // Of the last frame drawn. rejectedCalls counts draw calls the backend refused; it stays 0.
    const DrawList::Stats& lastFrameStats() const;
    // Uploads held: one per texture that has been drawn or preloaded and still exists.
    int uploadedTextureCount() const;
    // Uploads a texture now rather than when it is first drawn. Every picture of the sprite cache
    // is uploaded this way before the first frame that follows its loading; an upload lives as
    // long as its texture, so nothing is uploaded again while a level runs.
    void Preload(const Texture& texture);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
