#pragma once
// On the web the window is the page's canvas, and the page chooses its backing size (the canvas's
// CSS size × the device pixel ratio, at most the reference size); the window follows it, frame by
// frame, through resizes and rotations. On the desktop there is no page: BackingSize is false.
#include <cstdint>

namespace engine {

class PageCanvas {
public:
    static bool BackingSize(int& width, int& height);
    // Shows a frame (ARGB8888 rows, `stride` pixels apart) in the page's canvas; false without a page.
    static bool Present(const uint32_t* argb, int stride, int width, int height);
};

}  // namespace engine
