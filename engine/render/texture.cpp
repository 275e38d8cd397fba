#include "engine/render/texture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/json.hpp"

namespace engine {

namespace {
std::atomic<uint64_t> nextTextureId{1};

bool EndsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}
}  // namespace

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)), id_(nextTextureId++) {
    rgba_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    for (size_t i = 3; i < rgba_.size() && opaque_; i += 4) opaque_ = rgba_[i] == 255;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) throw ContentError(path + ": image file not found");
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) throw ContentError(path + ": cannot open (" + SDL_GetError() + ")");
    SDL_Surface* loaded = EndsWith(path, ".svg") ? IMG_LoadTyped_RW(rw, 1, "SVG") : IMG_Load_RW(rw, 1);
    if (!loaded) throw ContentError(path + ": cannot read image (" + IMG_GetError() + ")");
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) throw ContentError(path + ": cannot convert image (" + SDL_GetError() + ")");
    if (rgba->w <= 0 || rgba->h <= 0) {
        SDL_FreeSurface(rgba);
        throw ContentError(path + ": image has no pixels");
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(bytes.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    auto tex = std::make_shared<Texture>(std::filesystem::path(path).stem().string(), rgba->w, rgba->h,
                                         std::move(bytes));
    SDL_FreeSurface(rgba);
    return tex;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color32 color) {
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < bytes.size(); i += 4) {
        bytes[i] = color.r;
        bytes[i + 1] = color.g;
        bytes[i + 2] = color.b;
        bytes[i + 3] = color.a;
    }
    return std::make_shared<Texture>("solid", width, height, std::move(bytes));
}

bool SavePng(const std::string& path, int width, int height, const std::vector<Color32>& pixels) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        std::fprintf(stderr, "heartrail: cannot write %s: the picture is not %d x %d\n", path.c_str(), width,
                     height);
        return false;
    }
    // SDL only reads through the pointer here.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), width, height,
                                                        32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        std::fprintf(stderr, "heartrail: cannot write %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "heartrail: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const uint8_t* p = rgba_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine
