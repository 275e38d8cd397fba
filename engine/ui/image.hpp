#pragma once
// A sprite (or, without one, a flat colour) filling its rectangle.
#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    Sprite sprite;
    bool preserveAspect = false;  // fit the sprite inside the rectangle without stretching it
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;    // 0: fills from the left (bottom), 1: from the right (top)
    float fillAmount = 1;  // Filled only: the fraction shown, 0..1

    void Populate(DrawList& list, const UiMatrix& toScreen, const Rect& local, float alpha) override;
};

}  // namespace engine
