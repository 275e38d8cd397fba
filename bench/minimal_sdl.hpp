#pragma once
// The reference the render benchmarks measure against: a minimal SDL2 program, SDL's software
// renderer drawing blended textured quads with SDL_RenderCopy.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace bench {

// The minimal program: one 100 × 100 picture with soft edges, drawn scaled to 192 × 192 pixels
// (the game's sprite density) in rows over the target until `pixels` are covered.
class MinimalSdlQuads {
public:
    MinimalSdlQuads(int width, int height) {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        texture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, SIDE, SIDE);
        std::vector<Uint32> px(SIDE * SIDE);
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x) {
                const float d = std::hypot(x - SIDE / 2.0f, y - SIDE / 2.0f) / (SIDE / 2.0f);
                const Uint32 a = static_cast<Uint32>(255 * std::clamp(1.5f - d, 0.0f, 1.0f));
                px[y * SIDE + x] = (a << 24) | (0xC0u << 16) | (static_cast<Uint32>(x * 2) << 8) | 0x80u;
            }
        SDL_UpdateTexture(texture_, nullptr, px.data(), SIDE * 4);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    ~MinimalSdlQuads() {
        SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }
    void Frame(double pixels) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        double drawn = target_->w * static_cast<double>(target_->h);
        for (int i = 0; drawn < pixels; ++i) {
            const int perRow = target_->w / QUAD, perColumn = target_->h / QUAD;
            const int cell = i % (perRow * perColumn);
            const SDL_Rect dst{(cell % perRow) * QUAD + (i / (perRow * perColumn)) % 7,
                               (cell / perRow) * QUAD + (i / (perRow * perColumn)) % 5, QUAD, QUAD};
            SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
            drawn += QUAD * QUAD;
        }
        SDL_RenderFlush(renderer_);
    }

private:
    static constexpr int SIDE = 100, QUAD = 192;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace bench
