#pragma once
// Turns UTF-8 strings into white pictures (alpha = coverage) that renderers tint, with DejaVu Sans.
#include <memory>
#include <string>

#include "engine/render/texture.hpp"

namespace engine {

enum class FontStyle { Normal, Bold };
enum class TextAlign { Left, Center, Right };

class TextRasterizer {
public:
    // Lines break at '\n' and, when wrapWidth > 0, between words to fit wrapWidth pixels; lines
    // are aligned within the picture by `align`. Null for an empty string or when the font is
    // missing (reported once on stderr: text is decoration, never a reason to stop the game).
    static std::shared_ptr<Texture> Render(const std::string& text, int pixelSize,
                                           FontStyle style = FontStyle::Normal, int wrapWidth = 0,
                                           TextAlign align = TextAlign::Left);
    // The font file used: the application's <PREFIX>FONT_DIR, then content/fonts, then the system's DejaVu
    // folder.
    static std::string FontPath(FontStyle style);
};

}  // namespace engine
