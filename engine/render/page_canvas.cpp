#include "engine/render/page_canvas.hpp"

namespace engine {

bool PageCanvas::BackingSize(int&, int&) {
    return false;
}

}  // namespace engine
