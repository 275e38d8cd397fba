#pragma once
// A label in DejaVu Sans. The string is rasterised when it (or its size, style, width or
// alignment) changes, even while fully transparent (a label set just before it fades in costs
// nothing in the frames that show it), and drawn tinted by the colour; nothing is rasterised in a
// steady frame.
#include <memory>
#include <string>

#include "engine/render/text_rasterizer.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 40;  // reference pixels
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // break lines to the rectangle's width

    void Populate(DrawList& list, const UiMatrix& toScreen, const Rect& local, float alpha) override;
    // Size in reference pixels of the rendered text, as of the last draw.
    Vector2 renderedSize() const;

private:
    void Rasterise(int width);

    std::shared_ptr<Texture> picture_;
    std::string renderedText_;
    int renderedSize_ = 0;
    FontStyle renderedStyle_ = FontStyle::Normal;
    int renderedWidth_ = -1;
    TextAnchor renderedAlignment_ = TextAnchor::MiddleCenter;
};

}  // namespace engine
