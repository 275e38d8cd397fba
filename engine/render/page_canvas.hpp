#pragma once
// On the web the window is the page's canvas, and the page chooses its backing size (the canvas's
// CSS size × the device pixel ratio, at most the reference size); the window follows it, frame by
// frame, through resizes and rotations. On the desktop there is no page: BackingSize is false.
namespace engine {

class PageCanvas {
public:
    static bool BackingSize(int& width, int& height);
};

}  // namespace engine
