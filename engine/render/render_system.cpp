#include "engine/render/render_system.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/core/app_identity.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/page_canvas.hpp"
#include "engine/render/pixel_blit.hpp"
#include "engine/render/present_sync.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/scene_walk.hpp"
#include "engine/render/screen_overlay.hpp"
#include "engine/render/sdl_input_source.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/triangle_raster.hpp"

namespace engine {

namespace {

// A rectangle edge on the output grid. SDL's software rasteriser puts triangle corners on whole
// pixels by truncation, so a copy whose edges are truncated the same way covers exactly the pixels
// its two triangles would, and a picture drawn either way meets its neighbours without a crack.
int PixelEdge(float x) {
    return static_cast<int>(std::floor(x));
}

// A uv edge that falls on a whole texel (within a thousandth), or -1.
int WholeTexel(float uv, int size) {
    const float t = uv * static_cast<float>(size);
    const float r = std::round(t);
    return std::fabs(t - r) <= 1e-3f ? static_cast<int>(r) : -1;
}

// Rounded to nearest as lround rounds, without its library call (a NaN counts as 0).
Uint8 ToByte(float v) {
    return v > 0 ? static_cast<Uint8>(std::min(v, 1.0f) * 255.0f + 0.5f) : 0;
}

std::runtime_error SdlFailure(const char* what) {
    return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

struct RenderSystem::Impl : GeometrySink {
    Engine& engine;
    RenderConfig config;
    SDL_Window* window = nullptr;
    SDL_Surface* target = nullptr;  // headless only
    // A software window whose framebuffer is not 32-bit: drawn here, then copied into it.
    SDL_Surface* canvas = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlInputSource> input;
    bool ownsVideo = false;
    bool fullscreen = false;

    // One per texture that is still alive: a texture is uploaded once and kept while it exists,
    // so nothing a running level shows is ever uploaded again.
    struct Upload {
        SDL_Texture* texture;
        PixelPicture picture;                // software only: the texture's own pixels, for rectangle copies
        std::weak_ptr<const Texture> owner;  // expired: the texture is gone, the upload can go
        bool opaque;
    };
    std::unordered_map<uint64_t, Upload> uploads;
    long frame = 0;
    size_t spritesSeen = 0;  // pictures of the sprite cache already uploaded
    std::vector<std::shared_ptr<Texture>> newSprites;
    const std::shared_ptr<Texture> white = Texture::Solid(1, 1, {255, 255, 255, 255});
    double framePixels = 0, coatOverlap = 0;
    SDL_Rect clip{0, 0, 0, 0};  // the letterboxed picture, in output pixels

    // The picture rows and columns a rectangle copy samples, one per output row and column.
    std::vector<int> copyRows, copyColumns;
    // A software camera's clear waits for its first draw: a picture that replaces every pixel
    // of the output (a level's backdrop) makes it unnecessary.
    std::optional<PixelPaint> pendingClear;

    DrawList list{this};
    DrawList::Stats lastStats;
    Viewport vp;
    std::vector<SDL_Vertex> sdlVertices;
    std::vector<RasterVertex> rasterVertices;
    bool reportedRejection = false;
    bool software = false;

    struct Item {
        Renderer* renderer;
        int sortingOrder;
        float z;
        int index;
        int layer;
    };
    struct OverlayItem {
        ScreenOverlay* overlay;
        const Camera* camera;
        int sortingOrder;
        int index;
    };
    std::vector<Camera*> cameras;
    std::vector<Item> items;
    std::vector<OverlayItem> overlays;

    Impl(Engine& e, RenderConfig c) : engine(e), config(std::move(c)) {}

    ~Impl() override {
        if (layerTexture) SDL_DestroyTexture(layerTexture);
        for (auto& [id, up] : uploads) Release(up);
        uploads.clear();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
        if (canvas) SDL_FreeSurface(canvas);
        if (window) SDL_DestroyWindow(window);
        if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    void Open() {
        if (config.headless) {
            const int w = config.width > 0 ? config.width : REFERENCE_WIDTH;
            const int h = config.height > 0 ? config.height : REFERENCE_HEIGHT;
            target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!target) throw SdlFailure("cannot create the offscreen picture");
            renderer = SDL_CreateSoftwareRenderer(target);
            if (!renderer) throw SdlFailure("cannot create the software renderer");
            return;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw SdlFailure("cannot start video");
        ownsVideo = true;
        int w = config.width, h = config.height;
        // Developer setting for measurements: <PREFIX>WINDOW_SIZE=WxH opens the window at that size.
        if (const char* size = AppEnvironment("WINDOW_SIZE"); (w <= 0 || h <= 0) && size)
            if (std::sscanf(size, "%dx%d", &w, &h) != 2) w = h = 0;
        if (w <= 0 || h <= 0) {
            SDL_Rect usable{0, 0, 0, 0};
            if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) usable = {0, 0, 540, 960};
            h = std::max(320, usable.h * 9 / 10);
            w = h * REFERENCE_WIDTH / REFERENCE_HEIGHT;
        }
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // A page's canvas: sized by the page, in its own pixels, and always drawn in software.
        const bool pageCanvas = PageCanvas::BackingSize(w, h);
        if (pageCanvas) flags = 0;
        window = SDL_CreateWindow((config.title.empty() ? App().title : config.title).c_str(),
                                  SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!window) throw SdlFailure("cannot open the window");
        fullscreen = config.fullscreen;
        SDL_SetWindowMinimumSize(window, 90, 160);
        if (pageCanvas) {
            OpenSoftware();
            return;
        }
        const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        if (driver && SDL_strcasecmp(driver, "software") == 0) {
            OpenSoftware();
            return;
        }
        renderer = SDL_CreateRenderer(window, -1, 0);
        if (!renderer) throw SdlFailure("cannot create a renderer for the window");
        // OpenGL drawn by the CPU (Mesa's llvmpipe, softpipe or swrast, where there is no graphics
        // hardware) spends several cores where SDL's software renderer needs less than one, and
        // draws the same picture as headless runs. Unless a driver was asked for by name.
        if (!driver && CpuRasterisedGl()) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
            OpenSoftware();
        }
    }

    // A page's canvas takes the picture straight from ours, in one pass (no framebuffer between).
    bool PresentToPage() {
        if (!window || !canvas || !PageCanvas::BackingSize(pageWidth, pageHeight)) return false;
        SDL_RenderFlush(renderer);
        return PageCanvas::Present(static_cast<const uint32_t*>(canvas->pixels), canvas->pitch / 4, canvas->w,
                                   canvas->h);
    }
    int pageWidth = 0, pageHeight = 0;

    // The page resized its canvas (a resize, a rotation, another pixel ratio): the window follows.
    void FollowPageCanvas() {
        int w = 0, h = 0, ww = 0, wh = 0;
        if (!window || !PageCanvas::BackingSize(w, h)) return;
        SDL_GetWindowSize(window, &ww, &wh);
        if (w != ww || h != wh) SDL_SetWindowSize(window, w, h);
    }

    // SDL presents a software renderer's window through an OpenGL texture unless told not to,
    // which on a CPU rasteriser costs more than the drawing: the window's own framebuffer then.
    void OpenSoftware() {
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) throw SdlFailure("cannot create a renderer for the window");
    }

    bool CpuRasterisedGl() const {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
            SDL_strncasecmp(info.name, "opengl", 6) != 0)
            return false;
        using GetString = const unsigned char* (*)(unsigned int);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        constexpr unsigned int GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
        const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER_NAME)) : nullptr;
        if (!name) return false;
        for (const char* cpu : {"llvmpipe", "softpipe", "swrast"})
            if (SDL_strstr(name, cpu)) return true;
        return false;
    }

    // Buffers at the size of the largest batch, so that no frame grows them: ours, and SDL's
    // queue, by one call of that size with nothing to draw.
    void Reserve() {
        sdlVertices.assign(DrawList::BATCH_VERTICES, SDL_Vertex{{-1, -1}, {0, 0, 0, 0}, {0, 0}});
        rasterVertices.reserve(DrawList::BATCH_VERTICES);
        std::vector<int> indices(DrawList::BATCH_INDICES, 0);
        const Upload* up = UploadFor(white.get());
        SDL_RenderGeometry(renderer, up ? up->texture : nullptr, sdlVertices.data(), DrawList::BATCH_VERTICES,
                           indices.data(), DrawList::BATCH_INDICES);
        SDL_RenderFlush(renderer);
    }

    static void Release(Upload& up) { SDL_DestroyTexture(up.texture); }

    void OutputSize(int& w, int& h) const {
        w = h = 0;
        if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    }

    // The software renderer's own pixel order (its target's), so that copies need no conversion
    // and SDL's fast blitters apply; other renderers take the pixels as they are stored.
    Uint32 TextureFormat() const { return software ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32; }

    SDL_Texture* UploadNow(const Texture& t) {
        // Software textures are streaming so that their pixels can be reached for copies (for the
        // software renderer that costs nothing: a texture is a surface either way).
        SDL_Texture* tex = SDL_CreateTexture(
            renderer, TextureFormat(), software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
            t.width(), t.height());
        if (!tex) return nullptr;
        Upload up{tex, {nullptr, 0, 0, 0}, t.weak_from_this(), t.opaque()};
        const auto rgba = t.PixelData();
        if (!software) {
            SDL_UpdateTexture(tex, nullptr, rgba->data(), t.width() * 4);
        } else {
            void* data = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(tex, nullptr, &data, &pitch) != 0) {
                SDL_DestroyTexture(tex);
                return nullptr;
            }
            SDL_ConvertPixels(t.width(), t.height(), SDL_PIXELFORMAT_RGBA32, rgba->data(), t.width() * 4,
                              TextureFormat(), data, pitch);
            SDL_UnlockTexture(tex);
            // A software texture is a surface: its pixels stay where they are until it is destroyed.
            up.picture = {static_cast<const uint32_t*>(data), pitch / 4, t.width(), t.height()};
        }
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        // The software rasteriser samples the nearest texel; its rectangle copies must match it.
        SDL_SetTextureScaleMode(tex, software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        uploads.emplace(t.id(), up);
        // The upload is the copy that is drawn: the texture's own goes while it can be made again.
        t.ReleasePixels();
        return tex;
    }

    const Upload* UploadFor(const Texture* t) {
        auto it = uploads.find(t->id());
        if (it != uploads.end()) return &it->second;
        if (!UploadNow(*t)) return nullptr;
        return &uploads.find(t->id())->second;
    }

    void Preload(const Texture& t) {
        if (uploads.find(t.id()) == uploads.end()) UploadNow(t);
    }

    // Room for one copy as large as the output, made before the frame (a window's output
    // changes size with it) so that no frame allocates.
    void PrepareCopies() {
        PrepareCanvas();
        int w, h;
        OutputSize(w, h);
        if (static_cast<int>(copyColumns.size()) < w) copyColumns.resize(static_cast<size_t>(w));
        if (static_cast<int>(copyRows.size()) < h) copyRows.resize(static_cast<size_t>(h));
    }

    // Pictures loaded since the last frame (a level being built) are uploaded before it draws.
    // One still being rasterised waits for a later frame, unless a frame draws it first.
    void UploadNewSprites() {
        if (Sprite::LoadedCount() != spritesSeen) spritesSeen = Sprite::LoadedSince(spritesSeen, newSprites);
        size_t kept = 0;
        for (auto& t : newSprites) {
            if (t->ready())
                Preload(*t);
            else
                newSprites[kept++] = std::move(t);
        }
        newSprites.resize(kept);
    }

    // Opaque pictures drawn untinted replace what lies under them: no blending needed.
    void SetBlend(SDL_Texture* tex, bool opaque, const DrawVertex* v, int n) {
        bool solid = opaque;
        for (int i = 0; i < n && solid; ++i) solid = v[i].color.a >= 1.0f;
        SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }

    void Prepare(const Texture* texture) override {
        if (texture->ready()) Preload(*texture);  // one still rasterising is not waited for
    }

    // Unrotated rectangles of one colour: drawn here, by sampling the picture at the centre of
    // each output pixel they cover, several times cheaper than SDL's triangles (which also
    // stretch a picture by one texel and restart their mapping in every 128-pixel piece).
    bool TakesRects() const override { return software; }
    bool RepeatsTextures() const override { return software; }
    bool SubmitRect(const Texture* texture, const RectQuad& q) override {
        if (texture && !texture->ready() && !texture->waitedFor()) return true;  // shown once made
        PixelTarget out;
        if (!OutputPixels(out)) return false;
        const float refH = static_cast<float>(REFERENCE_HEIGHT);
        const float left = vp.x + q.x0 * vp.scale, right = vp.x + q.x1 * vp.scale;
        const float top = vp.y + (refH - q.y1) * vp.scale, bottom = vp.y + (refH - q.y0) * vp.scale;
        const SDL_Rect dst{PixelEdge(left), PixelEdge(top), PixelEdge(right) - PixelEdge(left),
                           PixelEdge(bottom) - PixelEdge(top)};
        SDL_Rect seen;
        if (dst.w <= 0 || dst.h <= 0 || !SDL_IntersectRect(&dst, &clip, &seen)) return true;
        if (seen.w > static_cast<int>(copyColumns.size()) || seen.h > static_cast<int>(copyRows.size()))
            return false;
        const PixelRect rect{seen.x, seen.y, seen.w, seen.h};
        PixelPaint paint{ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b), ToByte(q.color.a), true};
        SDL_RenderFlush(renderer);  // what is queued lands first
        framePixels += static_cast<double>(seen.w) * seen.h;
        const Upload* up = texture ? UploadFor(texture) : nullptr;
        if (texture && (!up || !up->picture.pixels)) return false;
        paint.blend = paint.a != 255 || (up && !up->opaque);
        ClearIfPending(!paint.blend && SDL_RectEquals(&seen, &clip));
        if (texture || paint.a != 0) MarkLayerDrawn(seen);  // a clear colour changes nothing
        if (!texture) {
            FillPixels(out, rect, paint);
            return true;
        }
        MapAxis(copyColumns.data(), seen.x - dst.x, seen.w, dst.w, q.u0, q.u1, texture->width(), left, right);
        MapAxis(copyRows.data(), seen.y - dst.y, seen.h, dst.h, q.v1, q.v0, texture->height(), top, bottom);
        CopyPixels(out, rect, up->picture, copyRows.data(), copyColumns.data(), paint);
        return true;
    }

    // A layer (GeometrySink::BeginLayer). Software: what lies under it is kept, the layer is drawn
    // over it as usual, and the two are mixed at the layer's alpha, which is exactly the layer
    // laid over what was under it as one picture. Otherwise: drawn into a texture cleared to
    // transparent, whose (premultiplied) picture is then copied over the output.
    // Both are as large as the output and needed only while a fade runs: a frame without a
    // layer lets them go (ReleaseIdleLayer).
    std::vector<uint32_t> layerUnder;
    SDL_Texture* layerTexture = nullptr;
    bool inLayer = false;
    bool layerThisFrame = false;

    void ReleaseIdleLayer() {
        if (std::exchange(layerThisFrame, false)) return;
        if (layerUnder.capacity() > 0) std::vector<uint32_t>().swap(layerUnder);
        if (layerTexture) {
            SDL_DestroyTexture(layerTexture);
            layerTexture = nullptr;
        }
    }

    // The pixels drawn since the layer began, within the clip: elsewhere the output still is what
    // lay under the layer, which mixing would leave as it is.
    SDL_Rect layerDrawn{0, 0, 0, 0};
    void MarkLayerDrawn(const SDL_Rect& r) {
        if (!inLayer) return;
        SDL_Rect seen;
        if (!SDL_IntersectRect(&r, &clip, &seen)) return;
        if (SDL_RectEmpty(&layerDrawn))
            layerDrawn = seen;
        else
            SDL_UnionRect(&layerDrawn, &seen, &layerDrawn);
    }

    void BeginLayer() override {
        if (inLayer) return;
        layerThisFrame = true;
        SDL_RenderFlush(renderer);
        PixelTarget out;
        layerDrawn = {0, 0, 0, 0};
        if (software) {
            ClearIfPending(false);
            if (!OutputPixels(out) || clip.w <= 0 || clip.h <= 0) return;
            layerUnder.resize(static_cast<size_t>(clip.w) * static_cast<size_t>(clip.h));
            for (int y = 0; y < clip.h; ++y)
                std::copy_n(out.pixels + static_cast<size_t>(clip.y + y) * out.pitch + clip.x, clip.w,
                            layerUnder.data() + static_cast<size_t>(y) * clip.w);
            inLayer = true;
            return;
        }
        int w, h;
        OutputSize(w, h);
        int tw = 0, th = 0;
        if (layerTexture) SDL_QueryTexture(layerTexture, nullptr, nullptr, &tw, &th);
        if (!layerTexture || tw != w || th != h) {
            if (layerTexture) SDL_DestroyTexture(layerTexture);
            layerTexture =
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
        }
        if (!layerTexture || SDL_SetRenderTarget(renderer, layerTexture) != 0) return;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_RenderSetClipRect(renderer, &clip);
        inLayer = true;
    }

    // A kept layer (GeometrySink::BeginKeptLayer), software only: the layer's picture as composed
    // at the first frame of its fade, mixed straight over the output in the frames after it. It
    // goes as soon as a frame passes without it, so a later fade never shows an old picture.
    std::vector<uint32_t> kept;
    std::vector<uint32_t> keptRow;  // one row of the composed picture while it is mixed
    uint64_t keptId = 0, keepingId = 0;
    SDL_Rect keptClip{0, 0, 0, 0};
    bool keptUsed = false, mixingKept = false;

    bool BeginKeptLayer(uint64_t id) override {
        if (inLayer) return false;
        if (!software || id == 0) {
            BeginLayer();
            return false;
        }
        keptUsed = keptUsed || id == keptId;
        if (id == keptId && SDL_RectEquals(&keptClip, &clip)) {
            SDL_RenderFlush(renderer);
            ClearIfPending(false);
            inLayer = mixingKept = true;
            return true;
        }
        BeginLayer();
        if (inLayer) keepingId = id;
        return false;
    }

    void DropKeptLayer(uint64_t id) override {
        if (id != keptId || id == 0) return;
        std::vector<uint32_t>().swap(kept);
        keptId = 0;
    }

    // After each frame: a kept picture no frame faded is dropped.
    void DropUnusedKeptLayer() {
        if (!keptUsed) DropKeptLayer(keptId);
        keptUsed = false;
    }

    void EndLayer(float alpha) override {
        if (!inLayer) return;
        inLayer = false;
        SDL_RenderFlush(renderer);
        const uint32_t a = ToByte(alpha);
        if (software) {
            PixelTarget out;
            const bool mixKept = std::exchange(mixingKept, false);
            const uint64_t keep = std::exchange(keepingId, 0);
            if (!OutputPixels(out)) return;
            const size_t w = static_cast<size_t>(clip.w);
            if (mixKept) {
                for (int y = 0; y < clip.h; ++y) {
                    uint32_t* row = out.pixels + static_cast<size_t>(clip.y + y) * out.pitch + clip.x;
                    MixRowUnder(row, kept.data() + y * w, clip.w, a);
                }
                return;
            }
            const SDL_Rect& d = layerDrawn;
            if (keep != 0) {
                // The composed picture takes the place of what lay under it, row by row as each is
                // mixed, so the first frame of a kept fade holds one screen-sized copy, not two.
                keptRow.resize(w);
                for (int y = 0; y < clip.h; ++y) {
                    uint32_t* row = out.pixels + static_cast<size_t>(clip.y + y) * out.pitch + clip.x;
                    uint32_t* under = layerUnder.data() + y * w;
                    std::copy_n(row, w, keptRow.data());
                    if (y >= d.y - clip.y && y < d.y - clip.y + d.h)
                        MixRow(row + (d.x - clip.x), under + (d.x - clip.x), d.w, a);
                    std::copy_n(keptRow.data(), w, under);
                }
                kept.swap(layerUnder);
                keptId = keep;
                keptClip = clip;
                keptUsed = true;
                return;
            }
            for (int y = d.y - clip.y; y < d.y - clip.y + d.h; ++y) {
                const int x = d.x - clip.x;
                uint32_t* row = out.pixels + static_cast<size_t>(clip.y + y) * out.pitch + clip.x + x;
                MixRow(row, layerUnder.data() + y * w + x, d.w, a);
            }
            return;
        }
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, &clip);
        // The texture holds premultiplied colour (blended onto transparent black).
        static const SDL_BlendMode PREMULTIPLIED = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        SDL_SetTextureBlendMode(layerTexture, PREMULTIPLIED);
        SDL_SetTextureColorMod(layerTexture, static_cast<Uint8>(a), static_cast<Uint8>(a),
                               static_cast<Uint8>(a));
        SDL_SetTextureAlphaMod(layerTexture, static_cast<Uint8>(a));
        if (SDL_RenderCopy(renderer, layerTexture, &clip, &clip) != 0) Refused();
    }

    // Each channel of `over` taken `a`/255 of the way from `under`, rounded. In 16-bit sums (at
    // most 65407, and (t + 128 + ((t + 128) >> 8)) >> 8 is t / 255 rounded), byte by byte, which
    // the compiler mixes many channels at a time: a full-screen fade frame mixes 2 Mpx.
    static uint8_t Mix(uint8_t under, uint8_t over, uint16_t wu, uint16_t wo) {
        auto t = static_cast<uint16_t>(under * wu + over * wo + 128);
        t = static_cast<uint16_t>(t + (t >> 8));
        return static_cast<uint8_t>(t >> 8);
    }
    // `row` (the layer) mixed over `under`, into `row`, opaque.
    static void MixRow(uint32_t* row, const uint32_t* under, int n, uint32_t a) {
        uint8_t* o = reinterpret_cast<uint8_t*>(row);
        const uint8_t* u = reinterpret_cast<const uint8_t*>(under);
        const auto wo = static_cast<uint16_t>(a), wu = static_cast<uint16_t>(255 - a);
        for (size_t i = 0, bytes = static_cast<size_t>(n) * 4; i < bytes; ++i) o[i] = Mix(u[i], o[i], wu, wo);
        for (int x = 0; x < n; ++x) row[x] |= 0xFF000000u;
    }
    // `over` mixed over `row` (what is under it), into `row`, opaque.
    static void MixRowUnder(uint32_t* row, const uint32_t* over, int n, uint32_t a) {
        uint8_t* u = reinterpret_cast<uint8_t*>(row);
        const uint8_t* o = reinterpret_cast<const uint8_t*>(over);
        const auto wo = static_cast<uint16_t>(a), wu = static_cast<uint16_t>(255 - a);
        for (size_t i = 0, bytes = static_cast<size_t>(n) * 4; i < bytes; ++i) u[i] = Mix(u[i], o[i], wu, wo);
        for (int x = 0; x < n; ++x) row[x] |= 0xFF000000u;
    }

    // Makes the pending clear, unless the draw about to be made stores every pixel of the output.
    void ClearIfPending(bool replacedWhole) {
        if (!pendingClear) return;
        PixelTarget out;
        if (!replacedWhole && OutputPixels(out)) {
            SDL_RenderFlush(renderer);  // what SDL has queued lands first
            FillPixels(out, {clip.x, clip.y, clip.w, clip.h}, *pendingClear);
        }
        pendingClear.reset();
    }

    // The texels that `count` output pixels from `first` on sample, along one axis of a
    // rectangle `length` pixels long (edges at `e0` and `e1`) whose texture coordinates run from
    // `t0` to `t1`. Edges on whole texels step as SDL's scaled copy steps (16.16 fixed point from
    // texel centres), so a whole picture lands exactly and mirrored pictures are mirrored pixel
    // for pixel; other coordinates are sampled at pixel centres and repeat beyond 0..1.
    static void MapAxis(int* texels, int first, int count, int length, float t0, float t1, int size, float e0,
                        float e1) {
        const int s0 = WholeTexel(t0, size), s1 = WholeTexel(t1, size);
        const bool within = std::min(t0, t1) >= 0.0f && std::max(t0, t1) <= 1.0f;
        if (within && s0 >= 0 && s1 >= 0 && s0 != s1) {
            const bool mirrored = s1 < s0;
            const uint32_t span = static_cast<uint32_t>(mirrored ? s0 - s1 : s1 - s0);
            const uint32_t inc = (span << 16) / static_cast<uint32_t>(length);
            uint32_t pos = inc / 2 + static_cast<uint32_t>(first) * inc;
            for (int i = 0; i < count; ++i, pos += inc) {
                const int step = static_cast<int>(pos >> 16);
                texels[i] = mirrored ? s0 - 1 - step : s0 + step;
            }
            return;
        }
        const double start = std::floor(e0), perPixel = (static_cast<double>(t1) - t0) / (e1 - e0) * size;
        const double at = (static_cast<double>(t0) * size) + (start + first + 0.5 - e0) * perPixel;
        for (int i = 0; i < count; ++i) {
            const long t = static_cast<long>(std::floor(at + i * perPixel));
            if (within)
                texels[i] = static_cast<int>(std::clamp<long>(t, 0, size - 1));
            else
                texels[i] = static_cast<int>(((t % size) + size) % size);
        }
    }

    // The output's pixels, when they are laid out as the copies here write them.
    bool OutputPixels(PixelTarget& px) const {
        SDL_Surface* s = OutputSurface();
        if (s && !Writable(s) && canvas && canvas->w == s->w && canvas->h == s->h) s = canvas;
        if (!Writable(s)) return false;
        px = {static_cast<uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h};
        return true;
    }

    static bool Writable(const SDL_Surface* s) {
        return s && s->pixels && s->format->BytesPerPixel == 4 && s->format->Rmask == 0xFF0000u &&
               s->format->Gmask == 0xFF00u && s->format->Bmask == 0xFFu && !SDL_MUSTLOCK(s);
    }

    // The canvas follows the framebuffer's size (made again only when the window is resized).
    void PrepareCanvas() {
        SDL_Surface* s = window && software ? SDL_GetWindowSurface(window) : nullptr;
        if (!s || Writable(s) || (canvas && canvas->w == s->w && canvas->h == s->h)) return;
        if (canvas) SDL_FreeSurface(canvas);
        canvas = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_ARGB8888);
    }

    // The canvas's picture into the framebuffer, in its format; the bars SDL drew stay.
    void ShowCanvas() {
        SDL_Surface* s = window && canvas ? SDL_GetWindowSurface(window) : nullptr;
        if (!s || Writable(s) || canvas->w != s->w || canvas->h != s->h) return;
        SDL_RenderFlush(renderer);
        SDL_Rect from = clip, to = clip;
        SDL_BlitSurface(canvas, &from, s, &to);
    }

    SDL_Surface* OutputSurface() const {
        return target ? target : (window ? SDL_GetWindowSurface(window) : nullptr);
    }

    void Refused() {
        if (!reportedRejection)
            std::fprintf(stderr, "%s: a draw call was refused: %s\n", App().name.c_str(), SDL_GetError());
        reportedRejection = true;
    }

    bool Submit(const Texture* texture, const DrawVertex* v, int n, const int* idx, int m) override {
        if (texture && !texture->ready() && !texture->waitedFor()) return true;  // shown once made
        if (software) return Raster(texture, v, n, idx, m);
        SDL_Texture* tex = nullptr;
        if (texture) {
            const Upload* up = UploadFor(texture);
            if (!up) return false;
            tex = up->texture;
            SetBlend(tex, up->opaque, v, n);
        }
        sdlVertices.resize(static_cast<size_t>(n));
        const float refH = static_cast<float>(REFERENCE_HEIGHT);
        for (int i = 0; i < n; ++i) {
            SDL_Vertex& s = sdlVertices[static_cast<size_t>(i)];
            const float x = vp.x + v[i].position.x * vp.scale;
            const float y = vp.y + (refH - v[i].position.y) * vp.scale;
            s.position.x = x;
            s.position.y = y;
            s.color = {ToByte(v[i].color.r), ToByte(v[i].color.g), ToByte(v[i].color.b),
                       ToByte(v[i].color.a)};
            s.tex_coord.x = v[i].uv.x;
            s.tex_coord.y = v[i].uv.y;
        }
        for (int i = 0; i + 2 < m; i += 3) {
            const SDL_FPoint a = sdlVertices[idx[i]].position, b = sdlVertices[idx[i + 1]].position,
                             c = sdlVertices[idx[i + 2]].position;
            framePixels += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);  // flat-colour triangles blend too
        const bool ok = SDL_RenderGeometry(renderer, tex, sdlVertices.data(), n, idx, m) == 0;
        if (!ok) Refused();
        // SDL queues draw calls until it flushes, in a buffer that grows with what is queued:
        // one call at a time keeps it within one batch, a size reserved up front (Reserve).
        SDL_RenderFlush(renderer);
        return ok;
    }

    // The software output's triangles, drawn here (triangle_raster.hpp).
    // How the software triangles of one submission begin: the picture's upload and the output
    // found, what SDL has queued landed first, whether it paints opaquely, and its vertices placed
    // on the output (rasterVertices; in a fading layer, the area they reach marked as drawn).
    // False when there is nothing to draw with or into.
    bool PlaceSoftware(const Texture* texture, const DrawVertex* v, int n, PixelTarget& out,
                       const Upload*& up, bool& solid) {
        up = UploadFor(texture ? texture : white.get());
        if (!up || !up->picture.pixels || !OutputPixels(out)) return false;
        SDL_RenderFlush(renderer);
        ClearIfPending(false);
        solid = up->opaque;
        for (int i = 0; i < n && solid; ++i) solid = v[i].color.a >= 1.0f;
        const float refH = static_cast<float>(REFERENCE_HEIGHT);
        rasterVertices.resize(static_cast<size_t>(n));  // within its reserve, or a long rail's once
        for (int i = 0; i < n; ++i) {
            const DrawVertex& d = v[i];
            rasterVertices[static_cast<size_t>(i)] = {vp.x + d.position.x * vp.scale,
                                                      vp.y + (refH - d.position.y) * vp.scale,
                                                      texture ? d.uv.x : 0.0f,
                                                      texture ? d.uv.y : 0.0f,
                                                      ToByte(d.color.r),
                                                      ToByte(d.color.g),
                                                      ToByte(d.color.b),
                                                      ToByte(d.color.a)};
        }
        if (inLayer && n > 0) {
            float x0 = rasterVertices[0].x, x1 = x0, y0 = rasterVertices[0].y, y1 = y0;
            for (const RasterVertex& r : rasterVertices) {
                x0 = std::min(x0, r.x), x1 = std::max(x1, r.x);
                y0 = std::min(y0, r.y), y1 = std::max(y1, r.y);
            }
            // A pixel's worth either side: the edges' rounding never reaches further.
            const int left = static_cast<int>(std::floor(std::max(-1e6f, x0))) - 1;
            const int top = static_cast<int>(std::floor(std::max(-1e6f, y0))) - 1;
            const int right = static_cast<int>(std::ceil(std::min(1e6f, x1))) + 1;
            const int bottom = static_cast<int>(std::ceil(std::min(1e6f, y1))) + 1;
            MarkLayerDrawn({left, top, right - left, bottom - top});
        }
        return true;
    }

    bool Raster(const Texture* texture, const DrawVertex* v, int n, const int* idx, int m) {
        PixelTarget out;
        const Upload* up = nullptr;
        bool solid = false;
        if (!PlaceSoftware(texture, v, n, out, up, solid)) return false;
        const PixelRect within{clip.x, clip.y, clip.w, clip.h};
        for (int i = 0; i + 2 < m; i += 3) {
            if (idx[i] < 0 || idx[i + 1] < 0 || idx[i + 2] < 0 || idx[i] >= n || idx[i + 1] >= n ||
                idx[i + 2] >= n)
                continue;
            const RasterVertex &a = rasterVertices[static_cast<size_t>(idx[i])],
                               &b = rasterVertices[static_cast<size_t>(idx[i + 1])],
                               &c = rasterVertices[static_cast<size_t>(idx[i + 2])];
            framePixels += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
            RasterTriangle(out, within, up->picture, a, b, c, !solid);
        }
        return true;
    }

    // A mesh drawn as one coat (DrawList::AddCoat): its triangles from the last to the first, each
    // painting only what no later one has, so every pixel is painted once and the frame counts it
    // once.
    CoverMask coatMask;
    bool TakesCoats() const override { return software; }
    bool SubmitCoat(const Texture* texture, const DrawVertex* v, int n, const int* idx, int m) override {
        if (texture && !texture->ready() && !texture->waitedFor()) return true;  // shown once made
        PixelTarget out;
        const Upload* up = nullptr;
        bool solid = false;
        if (!PlaceSoftware(texture, v, n, out, up, solid)) return false;
        const PixelRect within{clip.x, clip.y, clip.w, clip.h};
        coatMask.Reset(within);
        for (int i = m / 3 * 3 - 3; i >= 0; i -= 3) {
            if (idx[i] < 0 || idx[i + 1] < 0 || idx[i + 2] < 0 || idx[i] >= n || idx[i + 1] >= n ||
                idx[i + 2] >= n)
                continue;
            RasterVertex tri[3] = {rasterVertices[static_cast<size_t>(idx[i])],
                                   rasterVertices[static_cast<size_t>(idx[i + 1])],
                                   rasterVertices[static_cast<size_t>(idx[i + 2])]};
            // Moved by whole tiles as the draw list moves the triangles it hands on.
            DrawList::TileShift shift{0, 0, false};
            if (!DrawList::RepeatingShift(std::min({tri[0].u, tri[1].u, tri[2].u}),
                                          std::max({tri[0].u, tri[1].u, tri[2].u}),
                                          std::min({tri[0].v, tri[1].v, tri[2].v}),
                                          std::max({tri[0].v, tri[1].v, tri[2].v}), shift))
                continue;
            for (RasterVertex& r : tri) {
                r.u -= shift.u;
                r.v -= shift.v;
                if (shift.clamp) {
                    r.u = Mathf::Clamp01(r.u);
                    r.v = Mathf::Clamp01(r.v);
                }
            }
            const RasterVertex &a = tri[0], &b = tri[1], &c = tri[2];
            const double painted =
                static_cast<double>(RasterTriangle(out, within, up->picture, a, b, c, !solid, &coatMask));
            framePixels += painted;
            coatOverlap += std::max(
                0.0, std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5 - painted);
        }
        return true;
    }

    void Gather() {
        cameras.clear();
        items.clear();
        overlays.clear();
        int index = 0;
        ForEachActiveComponent(engine, [&](Component& c) {
            ++index;
            if (auto* cam = dynamic_cast<Camera*>(&c)) {
                cameras.push_back(cam);
            } else if (auto* r = dynamic_cast<Renderer*>(&c)) {
                items.push_back(
                    {r, r->sortingOrder, r->transform().position().z, index, r->gameObject().layer});
            } else if (auto* o = dynamic_cast<ScreenOverlay*>(&c)) {
                overlays.push_back({o, o->overlayCamera(), o->overlaySortingOrder(), index});
            }
        });
        std::sort(cameras.begin(), cameras.end(),
                  [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.z != b.z) return a.z > b.z;
            return a.index < b.index;
        });
        std::sort(overlays.begin(), overlays.end(), [](const OverlayItem& a, const OverlayItem& b) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            return a.index < b.index;
        });
    }

    void DrawOverlays(const Camera* camera) {
        for (const OverlayItem& o : overlays)
            if (o.camera == camera) o.overlay->DrawOverlay(list);
        list.Flush();
    }

    // The whole picture, without presenting it.
    void DrawFrame() {
        ++frame;
        DropDeadTextures();
        UploadNewSprites();
        PrepareCopies();
        list.ResetStats();
        framePixels = 0;
        coatOverlap = 0;
        int w, h;
        OutputSize(w, h);
        vp = Letterbox(w, h, REFERENCE_WIDTH, REFERENCE_HEIGHT);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        const bool drawable = vp.width > 0 && vp.height > 0;  // not while minimised
        if (drawable) Gather();
        clip = {vp.x, vp.y, vp.width, vp.height};
        if (drawable && !cameras.empty() && cameras.front()->clearFlags == Camera::ClearFlags::SolidColor) {
            // The first camera fills the picture: only the bars need black (a whole-output clear
            // would write every pixel twice).
            const SDL_Rect bars[4] = {{0, 0, w, clip.y},
                                      {0, clip.y + clip.h, w, h - clip.y - clip.h},
                                      {0, clip.y, clip.x, clip.h},
                                      {clip.x + clip.w, clip.y, w - clip.x - clip.w, clip.h}};
            for (const SDL_Rect& bar : bars)
                if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer, &bar);
        } else {
            SDL_RenderClear(renderer);
        }
        if (!drawable) {
            return;
        }
        SDL_RenderSetClipRect(renderer, &clip);
        for (Camera* cam : cameras) {
            PixelTarget px;
            if (cam->clearFlags == Camera::ClearFlags::SolidColor && software && OutputPixels(px)) {
                const Color bg = cam->backgroundColor;
                pendingClear = PixelPaint{ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255, false};
                framePixels += static_cast<double>(clip.w) * clip.h;
            } else if (cam->clearFlags == Camera::ClearFlags::SolidColor) {
                const Color bg = cam->backgroundColor;
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
                SDL_RenderFillRect(renderer, &clip);
                framePixels += static_cast<double>(clip.w) * clip.h;
            }
            const CameraProjection view = cam->projection();
            for (const Item& it : items)
                if (it.layer >= 0 && it.layer < 32 && (cam->cullingMask & (1 << it.layer)))
                    it.renderer->Draw(list, view);
            list.Flush();
            DrawOverlays(cam);
        }
        // A clear still pending lasts into the screen overlays: a full-screen backdrop there
        // replaces every pixel, so the frame does not fill them first. One nothing drew over is made.
        DrawOverlays(nullptr);
        ClearIfPending(false);
        DropUnusedKeptLayer();
        SDL_RenderSetClipRect(renderer, nullptr);
        ReleaseIdleLayer();
        lastStats = list.stats();
        lastStats.pixels = framePixels;
        lastStats.coatOverlapPixels = coatOverlap;
    }

    // Developer setting for measurements: with <PREFIX>REPORT_FPS=1 a window prints its frame
    // rate to stderr once a second (bench/window_fps.sh reads it).
    const bool reportFps = [] {
        const char* v = AppEnvironment("REPORT_FPS");
        return v && *v != '0';
    }();
    PresentSync presentSync;
    Uint64 fpsSince = 0;
    int fpsFrames = 0;
    void ReportFrameRate() {
        if (!reportFps) return;
        const Uint64 now = SDL_GetTicks64();
        if (fpsSince == 0) fpsSince = now;
        ++fpsFrames;
        if (now - fpsSince < 1000) return;
        std::fprintf(stderr, "%s: fps %.1f\n", App().name.c_str(),
                     fpsFrames * 1000.0 / static_cast<double>(now - fpsSince));
        fpsSince = now;
        fpsFrames = 0;
    }

    // A texture that is gone (a screen's large picture, once the screen is) takes its upload
    // with it before the frame uploads anything new.
    void DropDeadTextures() {
        for (auto it = uploads.begin(); it != uploads.end();) {
            if (it->second.owner.expired()) {
                Release(it->second);
                it = uploads.erase(it);
            } else {
                ++it;
            }
        }
    }
};

RenderSystem::RenderSystem(Engine& engine, RenderConfig config)
    : impl_(std::make_unique<Impl>(engine, std::move(config))) {
    impl_->Open();
    SDL_RendererInfo info;
    impl_->software = impl_->config.headless || (SDL_GetRendererInfo(impl_->renderer, &info) == 0 &&
                                                 (info.flags & SDL_RENDERER_SOFTWARE));
    // A framebuffer of another layout (a 16-bit display) gets a canvas; without one, SDL draws.
    impl_->PrepareCanvas();
    PixelTarget px;
    if (impl_->software && !impl_->OutputPixels(px)) impl_->software = false;
    impl_->Reserve();
    engine.config().screenWidth = REFERENCE_WIDTH;
    engine.config().screenHeight = REFERENCE_HEIGHT;
    if (!impl_->config.headless) {
        impl_->input = std::make_unique<SdlInputSource>(engine, *this);
        engine.SetInputSource(impl_->input.get());
    }
}

RenderSystem::~RenderSystem() {
    if (impl_->input) impl_->engine.SetInputSource(nullptr);
}

void RenderSystem::Render() {
    impl_->FollowPageCanvas();
    impl_->DrawFrame();
    if (!impl_->PresentToPage()) {
        impl_->ShowCanvas();
        if (impl_->config.headless) return;
        SDL_RenderPresent(impl_->renderer);
    }
    impl_->ReportFrameRate();
    impl_->presentSync.AfterPresent(impl_->frame, impl_->engine.sceneActivations());
}

bool RenderSystem::headless() const {
    return impl_->config.headless;
}

int RenderSystem::outputWidth() const {
    int w, h;
    impl_->OutputSize(w, h);
    return w;
}

int RenderSystem::outputHeight() const {
    int w, h;
    impl_->OutputSize(w, h);
    return h;
}

Viewport RenderSystem::viewport() const {
    int w, h;
    impl_->OutputSize(w, h);
    return Letterbox(w, h, REFERENCE_WIDTH, REFERENCE_HEIGHT);
}

void RenderSystem::ToggleFullscreen() {
    if (!impl_->window) return;
    impl_->fullscreen = !impl_->fullscreen;
    SDL_SetWindowFullscreen(impl_->window, impl_->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Vector2 RenderSystem::WindowToScreen(float windowX, float windowY) const {
    int ow, oh;
    impl_->OutputSize(ow, oh);
    float sx = 1, sy = 1;
    if (impl_->window) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(impl_->window, &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = static_cast<float>(ow) / ww;
            sy = static_cast<float>(oh) / wh;
        }
    }
    return Letterbox(ow, oh, REFERENCE_WIDTH, REFERENCE_HEIGHT)
        .OutputToReference({windowX * sx, windowY * sy}, REFERENCE_HEIGHT);
}

Vector2 RenderSystem::NormalizedWindowToScreen(float x, float y) const {
    int ow, oh;
    impl_->OutputSize(ow, oh);
    return Letterbox(ow, oh, REFERENCE_WIDTH, REFERENCE_HEIGHT)
        .OutputToReference({x * ow, y * oh}, REFERENCE_HEIGHT);
}

bool RenderSystem::Capture(std::vector<Color32>& pixels, int& width, int& height) {
    impl_->DrawFrame();
    impl_->ShowCanvas();
    impl_->OutputSize(width, height);
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32{});
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) !=
        0) {
        std::fprintf(stderr, "%s: cannot read the picture back: %s\n", App().name.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    std::vector<Color32> pixels;
    int w = 0, h = 0;
    return Capture(pixels, w, h) && SavePng(path, w, h, pixels);
}

const DrawList::Stats& RenderSystem::lastFrameStats() const {
    return impl_->lastStats;
}
int RenderSystem::uploadedTextureCount() const {
    return static_cast<int>(impl_->uploads.size());
}

void RenderSystem::Preload(const Texture& texture) {
    impl_->Preload(texture);
}

}  // namespace engine
