#pragma once
// Where the fixed-aspect reference picture lies in an output of any size: the largest centred
// rectangle of the reference aspect, with bars on the two other sides.
#include "engine/core/math.hpp"

namespace engine {

struct Viewport {
    int x = 0, y = 0;  // output pixels, top-left origin
    int width = 0, height = 0;
    float scale = 1;  // output pixels per reference pixel

    // Output pixel (top-left origin) to reference point (bottom-left origin), and back.
    Vector2 OutputToReference(Vector2 output, int referenceHeight) const;
    Vector2 ReferenceToOutput(Vector2 reference, int referenceHeight) const;
};

Viewport Letterbox(int outputWidth, int outputHeight, int referenceWidth, int referenceHeight);

}  // namespace engine
