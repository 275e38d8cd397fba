#pragma once
// The picture: owns the window (or, headless, an offscreen software target) and draws every
// frame. The game is laid out for a portrait reference screen of 1080 × 1920; the picture is
// scaled into the output with bars where the aspect differs. Screen coordinates seen by the game
// (input, cameras, UI) are always reference pixels with the origin at the bottom-left.
//
// Each frame: the output is cleared to black; enabled cameras draw in increasing depth (a camera
// clears to its background colour first unless its clearFlags say otherwise), each followed by
// the UI overlays bound to it; then the overlays bound to no camera.
//
// - `engine/render/RenderSystem` owns the output: a resizable window with SDL's default
//   (accelerated) renderer — except that when SDL's choice is OpenGL rasterised by the CPU (Mesa's
//   llvmpipe, softpipe or swrast, what machines without graphics hardware have) the window takes
//   SDL's software renderer instead, which draws the same picture for a fraction of the CPU
//   (`SDL_RENDER_DRIVER` named explicitly is always honoured) — or, headless, an offscreen RGBA picture drawn
//   by SDL's software renderer, which gives the same pixels on every machine. The game is laid out for a
//   portrait reference screen of 1080 × 1920; the picture is letterboxed into whatever the output is
//   (`Letterbox`). Everything the game sees in screen terms — pointer positions, camera
//   conversions, UI rectangles — is in reference pixels with the origin at the bottom-left, so game
//   code never knows the window size. F11 toggles full screen; closing the window quits;
//   minimising sends the application pause.
//
// - A steady frame allocates nothing on the heap, SDL's allocations included (bench/render.cpp
//   counts it). Batches go out at `DrawList::BATCH_VERTICES` at most and SDL's queue is flushed
//   after every call, so every buffer on the way (ours and SDL's, the latter grown once at start by
//   a call of that size that draws nothing) has its size from the first frame; `LineRenderer`
//   takes room for as many points as the list it is given has room for, so a caller that reserves
//   for its longest line keeps its growth out of the frames. The render benchmark also draws as many pixels
//   with a minimal SDL2 program (blended textured quads through `SDL_RenderCopy`) and reports the game's cost
//   per pixel against it (`vs_minimal_sdl`). `bench/levels.cpp` plays every level's solution (rendering into
//   the headless target, audio on the loopback device) and reports per level the median and worst frame,
//   allocations per frame and the share of frames that allocate; frames in which no stroke ends, nothing is
//   created or destroyed and no sound starts must not allocate. `HEARTRAIL_ALLOC_TRACE=1
//   build/release/bench_levels` prints the call stack of every allocation made in such a frame (the
//   benchmarks export their symbols for it).
//
// - Developer settings for measuring a window (not for players): `HEARTRAIL_WINDOW_SIZE=WxH` opens
//   the window at that size, `HEARTRAIL_REPORT_FPS=1` prints the frame rate to stderr once a
//   second. `bench/window_fps.sh [SECONDS] [software|default]` runs the game in a 1080 × 1920
//   window on a private Xvfb display of 1200 × 2000 and reports fps and CPU (from /proc); there
//   "default" now ends on the software renderer too (Xvfb's OpenGL is llvmpipe). A
//   software-rendered window presents through the window's own framebuffer
//   (`SDL_HINT_FRAMEBUFFER_ACCELERATION` off), not through an OpenGL texture.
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
