/*
 * Answers where there is no page: both calls just report false.
 */
#include "engine/render/page_canvas.hpp"

namespace engine {

bool PageCanvas::BackingSize(int&, int&) {
    return false;
}

bool PageCanvas::Present(const uint32_t*, int, int, int) {
    return false;
}

}  // namespace engine
