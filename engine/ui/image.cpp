#include "engine/ui/image.hpp"

namespace engine {

void Image::Populate(DrawList& list, const UiMatrix& toScreen, const Rect& local, float alpha) {
    const Texture* tex = sprite ? sprite.texture().get() : nullptr;
    // A fully transparent image (a hit area, or one about to fade in) draws nothing; it still
    // takes the pointer, and its picture is made ready for the frames that show it.
    if (DrawColor(alpha).a <= 0) {
        list.Prepare(tex);
        return;
    }
    Rect r = local;
    if (preserveAspect && tex && tex->width() > 0 && tex->height() > 0 && r.width > 0 && r.height > 0) {
        const float aspect = static_cast<float>(tex->width()) / tex->height();
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;  // v0 is the top row
    if (type == Type::Filled) {
        const float f = Mathf::Clamp01(fillAmount);
        if (f <= 0) return;
        if (fillMethod == FillMethod::Horizontal) {
            const float w = r.width * f;
            if (fillOrigin == 1) {
                r.x += r.width - w;
                u0 = 1 - f;
            } else {
                u1 = f;
            }
            r.width = w;
        } else {
            const float h = r.height * f;
            if (fillOrigin == 1) {
                r.y += r.height - h;
                v1 = f;
            } else {
                v0 = 1 - f;
            }
            r.height = h;
        }
    }
    AddRect(list, tex, toScreen, r, DrawColor(alpha), u0, v0, u1, v1);
}

}  // namespace engine
