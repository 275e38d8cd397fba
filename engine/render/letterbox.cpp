/*
 * Fits the reference picture into the output at one scale for both axes, centred between bars, and
 * converts points between the two.
 */
#include "engine/render/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport Letterbox(int outputWidth, int outputHeight, int referenceWidth, int referenceHeight) {
    Viewport v;
    if (outputWidth <= 0 || outputHeight <= 0 || referenceWidth <= 0 || referenceHeight <= 0) return v;
    // The smaller ratio lets both sides fit: 1920×1080 shown on 1920×1200 gets scale 1 and y =
    // (1200 - 1080) / 2 = 60.
    v.scale = std::min(static_cast<float>(outputWidth) / referenceWidth,
                       static_cast<float>(outputHeight) / referenceHeight);
    v.width = std::min(outputWidth, static_cast<int>(std::lround(referenceWidth * v.scale)));
    v.height = std::min(outputHeight, static_cast<int>(std::lround(referenceHeight * v.scale)));
    v.x = (outputWidth - v.width) / 2;
    v.y = (outputHeight - v.height) / 2;
    return v;
}

Vector2 Viewport::OutputToReference(Vector2 output, int referenceHeight) const {
    if (scale <= 0) return {};
    // Output y grows downwards and reference y upwards, hence the flip: in that example output y
    // 60 maps to 1080, the top edge.
    return {(output.x - x) / scale, referenceHeight - (output.y - y) / scale};
}

Vector2 Viewport::ReferenceToOutput(Vector2 reference, int referenceHeight) const {
    return {x + reference.x * scale, y + (referenceHeight - reference.y) * scale};
}

}  // namespace engine
