#include <emscripten.h>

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

}  // namespace engine
