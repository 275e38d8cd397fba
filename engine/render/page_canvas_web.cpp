#include <emscripten.h>

#include <vector>

#include "engine/render/page_canvas.hpp"

namespace engine {

bool PageCanvas::BackingSize(int& width, int& height) {
    // The page's answer packed as width * 65536 + height; 0 before it has laid the canvas out.
    const int packed = EM_ASM_INT({ return Module.heartrailPage ? Module.heartrailPage.backingSize() : 0; });
    if (packed <= 0) return false;
    width = packed >> 16;
    height = packed & 0xFFFF;
    return width > 0 && height > 0;
}

// The canvas's pixels are RGBA bytes: ours with red and blue swapped and alpha full, written
// into a buffer the page shows as it is (an ImageData over the module's memory, no copy).
bool PageCanvas::Present(const uint32_t* argb, int stride, int width, int height) {
    static std::vector<uint32_t> rgba;
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    uint32_t* out = rgba.data();
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = argb + static_cast<size_t>(y) * static_cast<size_t>(stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t v = row[x];
            *out++ = 0xFF000000u | ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
        }
    }
    EM_ASM(
        {
            if (Module.heartrailPage) Module.heartrailPage.present($0, $1, $2);
        },
        rgba.data(), width, height);
    return true;
}

}  // namespace engine
