/*
 * Draws a string as one picture placed in the element's rectangle. Populate first asks Rasterise
 * for a picture that matches the current fields, then aligns it and adds a single quad. The
 * rendered fields record what the picture was made from and must change together with it.
 */
#include "engine/ui/text.hpp"

#include <cmath>

namespace engine {

namespace {
int Column(TextAnchor a) {
    // Both helpers rely on the order of TextAnchor: LowerCenter is 7, so column 1 and row 2.
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower
}  // namespace

Vector2 Text::renderedSize() const {
    return picture_ ? Vector2{static_cast<float>(picture_->width()), static_cast<float>(picture_->height())}
                    : Vector2{};
}

void Text::Rasterise(int width) {
    // Colour is not compared, as it is applied when drawing. renderedWidth_ starts at -1, so a
    // first call with width 0 renders even if the other fields match.
    if (text == renderedText_ && fontSize == renderedSize_ && fontStyle == renderedStyle_ &&
        width == renderedWidth_ && alignment == renderedAlignment_)
        return;
    const int col = Column(alignment);
    picture_ = TextRasterizer::Render(text, fontSize, fontStyle, width > 0 ? width : 0,
                                      col == 0   ? TextAlign::Left
                                      : col == 1 ? TextAlign::Center
                                                 : TextAlign::Right);
    renderedText_ = text;
    renderedSize_ = fontSize;
    renderedStyle_ = fontStyle;
    renderedWidth_ = width;
    renderedAlignment_ = alignment;
}

void Text::Populate(DrawList& list, const UiMatrix& toScreen, const Rect& local, float alpha) {
    Rasterise(wrap ? static_cast<int>(std::floor(local.width)) : 0);
    if (!picture_) return;
    if (DrawColor(alpha).a <= 0) {
        list.Prepare(picture_.get());
        return;
    }
    const float w = static_cast<float>(picture_->width()), h = static_cast<float>(picture_->height());
    const int col = Column(alignment), row = Row(alignment);
    const float x = col == 0   ? local.x
                    : col == 1 ? local.x + (local.width - w) * 0.5f
                               : local.x + local.width - w;
    // y grows upward, so the upper row is measured down from the top edge.
    const float y = row == 0   ? local.y + local.height - h
                    : row == 1 ? local.y + (local.height - h) * 0.5f
                               : local.y;
    // Centring can land on a half: a 101 wide picture in a rectangle from -100 to 100 starts at
    // -50.5, rounded to -51.
    AddRect(list, picture_.get(), toScreen, {std::round(x), std::round(y), w, h}, DrawColor(alpha));
}

}  // namespace engine
