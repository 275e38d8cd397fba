/*
 * Turns a string into a texture of white pixels through SDL_ttf. Render rejects unusable input,
 * then RenderText takes the cache lock, gets a font from OpenFont, draws, and copies the surface
 * into tightly packed RGBA bytes. Fonts are opened on first use, with the file chosen by FontPath,
 * and stay open in one shared cache. The finished texture also carries a callback that repeats the
 * same RenderText call, so its pixels can be dropped and made again later.
 */
#include "engine/render/text_rasterizer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

#include "engine/core/app_identity.hpp"
#include "engine/core/content_path.hpp"

namespace engine {

namespace {

// Fonts are read-only once opened, so one cache serves the whole run.
struct FontCache {
    std::mutex mutex;
    std::map<std::pair<int, int>, TTF_Font*> fonts;
    // Shared by both failure messages in OpenFont, so whichever failure comes first silences the
    // other.
    bool reported = false;
    // Fonts must be closed before TTF_Quit shuts down the library they belong to.
    ~FontCache() {
        for (auto& [key, font] : fonts) TTF_CloseFont(font);
        if (TTF_WasInit()) TTF_Quit();
    }
};
FontCache& Cache() {
    static FontCache cache;
    return cache;
}

// The caller must hold the cache's mutex. Failures are not stored, so a later call tries again,
// silently.
TTF_Font* OpenFont(FontCache& cache, int size, FontStyle style) {
    const auto key = std::make_pair(size, static_cast<int>(style));
    if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (!cache.reported)
            std::fprintf(stderr, "%s: cannot start the font library: %s\n", App().name.c_str(),
                         TTF_GetError());
        cache.reported = true;
        return nullptr;
    }
    const std::string path = TextRasterizer::FontPath(style);
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
        if (!cache.reported)
            std::fprintf(stderr, "%s: cannot open font %s: %s (install fonts-dejavu-core)\n",
                         App().name.c_str(), path.c_str(), TTF_GetError());
        cache.reported = true;
        return nullptr;
    }
    cache.fonts.emplace(key, font);
    return font;
}

}  // namespace

std::string TextRasterizer::FontPath(FontStyle style) {
    const char* file = style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::error_code ec;
    // This folder is returned unchecked: if the font is not there, opening it fails instead of
    // falling back to the bundled one.
    if (const char* dir = AppEnvironment("FONT_DIR")) return std::string(dir) + "/" + file;
    const std::string bundled = ContentPath(std::string("fonts/") + file);
    if (std::filesystem::is_regular_file(bundled, ec)) return bundled;
    return std::string("/usr/share/fonts/truetype/dejavu/") + file;
}

namespace {
struct RenderedText {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// White text on transparent, RGBA; empty when the font or SDL_ttf fails.
RenderedText RenderText(const std::string& text, int pixelSize, FontStyle style, int wrapWidth,
                        TextAlign align) {
    auto& cache = Cache();
    // Held until the pixels are copied, because the alignment set below is state on a font that
    // other calls share.
    std::lock_guard lock(cache.mutex);
    TTF_Font* font = OpenFont(cache, pixelSize, style);
    if (!font) return {};
    // Alignment is not part of the cache key, so it is set on each call; otherwise the previous
    // caller's would remain.
    TTF_SetFontWrappedAlign(font, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    // A negative width becomes 0, since -1 cast to Uint32 would be 4294967295.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                    static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
    if (!s) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return {};
    RenderedText out{rgba->w, rgba->h,
                     std::vector<uint8_t>(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4)};
    SDL_LockSurface(rgba);
    // Copied row by row because the surface's pitch may include padding: a 3-pixel row needs 12
    // bytes even if the pitch is 16.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}
}  // namespace

std::shared_ptr<Texture> TextRasterizer::Render(const std::string& text, int pixelSize, FontStyle style,
                                                int wrapWidth, TextAlign align) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    RenderedText r = RenderText(text, pixelSize, style, wrapWidth, align);
    if (r.width <= 0 || r.height <= 0) return nullptr;
    // The font and its settings are fixed for the run, so the same call makes the same pixels.
    return std::make_shared<Texture>("text", r.width, r.height, std::move(r.rgba),
                                     [text, pixelSize, style, wrapWidth, align] {
                                         // Captured by value, as this can run long after Render
                                         // returns. If it fails, the empty result is resized to
                                         // zeros, giving a clear picture of the same size.
                                         return RenderText(text, pixelSize, style, wrapWidth, align).rgba;
                                     });
}

}  // namespace engine
