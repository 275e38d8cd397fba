#include "engine/render/render_system.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/scene_walk.hpp"
#include "engine/render/screen_overlay.hpp"
#include "engine/render/sdl_input_source.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

namespace {

// Output pixels. SDL 2.26's software renderer maps texels wrongly across triangles much larger
// than this (a screen-sized picture on two triangles shows shifted strips), so larger ones are cut.
constexpr float SOFTWARE_MAX_TRIANGLE_PIXELS = 128.0f;

// SDL 2.26 turns pairs of software-rendered triangles that form an axis-aligned rectangle into a
// rectangle copy whose edges are truncated to whole pixels, which opens one-pixel cracks between
// neighbouring pieces and shifts small textures. A sub-pixel nudge that depends only on the
// vertex itself (so shared vertices stay shared) keeps such pairs triangles.
float Nudge(float along, float across) {
    const float f = across * 0.61803398875f;
    return along + (f - std::floor(f)) * (1.0f / 256.0f);
}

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

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f));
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
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlInputSource> input;
    bool ownsVideo = false;
    bool fullscreen = false;

    // One per texture that is still alive: a texture is uploaded once and kept while it exists,
    // so nothing a running level shows is ever uploaded again.
    struct Upload {
        SDL_Texture* texture;
        SDL_Surface* pixels;                 // software only: the texture's own pixels, for clipped copies
        std::weak_ptr<const Texture> owner;  // expired: the texture is gone, the upload can go
        bool opaque;
    };
    std::unordered_map<uint64_t, Upload> uploads;
    long frame = 0;
    size_t spritesSeen = 0;  // pictures of the sprite cache already uploaded
    std::vector<std::shared_ptr<Texture>> newSprites;
    const std::shared_ptr<Texture> white = Texture::Solid(1, 1, {255, 255, 255, 255});
    double framePixels = 0;
    SDL_Surface* scratches[8] = {};  // clipped copies are scaled here first; they only grow
    SDL_Rect clip{0, 0, 0, 0};       // the letterboxed picture, in output pixels

    DrawList list{this};
    DrawList::Stats lastStats;
    Viewport vp;
    std::vector<SDL_Vertex> sdlVertices;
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
        for (auto& [id, up] : uploads) Release(up);
        for (SDL_Surface* sc : scratches)
            if (sc) SDL_FreeSurface(sc);
        uploads.clear();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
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
        // Developer setting for measurements: HEARTRAIL_WINDOW_SIZE=WxH opens the window at that size.
        if (const char* size = std::getenv("HEARTRAIL_WINDOW_SIZE"); (w <= 0 || h <= 0) && size)
            if (std::sscanf(size, "%dx%d", &w, &h) != 2) w = h = 0;
        if (w <= 0 || h <= 0) {
            SDL_Rect usable{0, 0, 0, 0};
            if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) usable = {0, 0, 540, 960};
            h = std::max(320, usable.h * 9 / 10);
            w = h * REFERENCE_WIDTH / REFERENCE_HEIGHT;
        }
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  flags);
        if (!window) throw SdlFailure("cannot open the window");
        fullscreen = config.fullscreen;
        SDL_SetWindowMinimumSize(window, 90, 160);
        // SDL presents a software renderer's window through an OpenGL texture unless told not to,
        // which on a CPU rasteriser costs more than the drawing: the window's own framebuffer then.
        if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
            driver && SDL_strcasecmp(driver, "software") == 0)
            SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        renderer = SDL_CreateRenderer(window, -1, 0);
        if (!renderer) throw SdlFailure("cannot create a renderer for the window");
    }

    static void Release(Upload& up) {
        if (up.pixels) SDL_FreeSurface(up.pixels);
        SDL_DestroyTexture(up.texture);
    }

    void OutputSize(int& w, int& h) const {
        w = h = 0;
        if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    }

    // The software renderer's own pixel order (its target's), so that copies need no conversion
    // and SDL's fast blitters apply; other renderers take the pixels as they are stored.
    Uint32 TextureFormat() const { return software ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32; }

    // Uploads are keyed by texture id, mirroring (bit 0 left-right, bit 1 upside down) and use.
    // SDL's software renderer mirrors a copy through its rotation path, which allocates every
    // time, so a mirrored picture gets an upload of its own. And it rebuilds a texture's blit
    // set-up (allocating) whenever its blending or tint flags change, so each combination a
    // picture is copied with (BlitKind), and its use by triangles, gets its own upload too; most
    // pictures only ever need one.
    static constexpr int SCALED = 8;  // copies at another size: SDL flags those differently too
    static constexpr int TRIANGLES = 16;
    static uint64_t Key(const Texture& t, int mirror, int use) {
        return t.id() * 128 + static_cast<uint64_t>(mirror) * 32 + static_cast<uint64_t>(use);
    }
    static int BlitKind(SDL_BlendMode blend, SDL_Color c) {
        return (blend != SDL_BLENDMODE_NONE ? 1 : 0) | ((c.r & c.g & c.b) != 255 ? 2 : 0) |
               (c.a != 255 ? 4 : 0);
    }

    SDL_Texture* UploadNow(const Texture& t, int mirror, int use) {
        // Software textures are streaming so that their pixels can be reached for clipped copies
        // (for the software renderer that costs nothing: a texture is a surface either way).
        SDL_Texture* tex = SDL_CreateTexture(
            renderer, TextureFormat(), software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
            t.width(), t.height());
        if (!tex) return nullptr;
        SDL_Surface* pixels = nullptr;
        if (!software) {
            SDL_UpdateTexture(tex, nullptr, t.pixels().data(), t.width() * 4);
        } else {
            void* data = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(tex, nullptr, &data, &pitch) != 0) {
                SDL_DestroyTexture(tex);
                return nullptr;
            }
            SDL_ConvertPixels(t.width(), t.height(), SDL_PIXELFORMAT_RGBA32, t.pixels().data(), t.width() * 4,
                              TextureFormat(), data, pitch);
            Mirror(static_cast<uint8_t*>(data), t.width(), t.height(), pitch, mirror);
            SDL_UnlockTexture(tex);
            pixels =
                SDL_CreateRGBSurfaceWithFormatFrom(data, t.width(), t.height(), 32, pitch, TextureFormat());
        }
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        // The software rasteriser samples the nearest texel; its rectangle copies must match it.
        SDL_SetTextureScaleMode(tex, software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        uploads.emplace(Key(t, mirror, use), Upload{tex, pixels, t.weak_from_this(), t.opaque()});
        return tex;
    }

    static void Mirror(uint8_t* data, int w, int h, int pitch, int mirror) {
        if (mirror & 1)
            for (int y = 0; y < h; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * pitch);
                std::reverse(row, row + w);
            }
        if (mirror & 2)
            for (int y = 0; y < h / 2; ++y)
                std::swap_ranges(data + static_cast<size_t>(y) * pitch,
                                 data + static_cast<size_t>(y) * pitch + w * 4,
                                 data + static_cast<size_t>(h - 1 - y) * pitch);
    }

    const Upload* UploadFor(const Texture* t, int mirror, int use) {
        auto it = uploads.find(Key(*t, mirror, use));
        if (it != uploads.end()) return &it->second;
        if (!UploadNow(*t, mirror, use)) return nullptr;
        return &uploads.find(Key(*t, mirror, use))->second;
    }

    void Preload(const Texture& t) {
        // The likeliest first uses: as triangles, and copied untinted at another size.
        const int copy = (t.opaque() ? 0 : 1) | SCALED;
        for (int use : {TRIANGLES, copy})
            if (uploads.find(Key(t, 0, use)) == uploads.end()) UploadNow(t, 0, use);
    }

    // Pictures loaded since the last frame (a level being built) are uploaded before it draws.
    void UploadNewSprites() {
        if (Sprite::LoadedCount() == spritesSeen) return;
        newSprites.clear();
        Sprite::LoadedSince(spritesSeen, newSprites);
        spritesSeen += newSprites.size();
        for (const auto& t : newSprites) Preload(*t);
        newSprites.clear();
    }

    // Opaque pictures drawn untinted replace what lies under them: no blending needed.
    void SetBlend(SDL_Texture* tex, bool opaque, const DrawVertex* v, int n) {
        bool solid = opaque;
        for (int i = 0; i < n && solid; ++i) solid = v[i].color.a >= 1.0f;
        SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }

    // Whole, unrotated pictures on whole output pixels: SDL's rectangle copy draws them exactly and
    // several times faster than its triangles (which also stretch a picture by one texel).
    bool TakesRects() const override { return software; }
    bool SubmitRect(const Texture* texture, const RectQuad& q) override {
        const float refH = static_cast<float>(REFERENCE_HEIGHT);
        SDL_Rect dst;
        dst.x = PixelEdge(vp.x + q.x0 * vp.scale);
        dst.y = PixelEdge(vp.y + (refH - q.y1) * vp.scale);
        dst.w = PixelEdge(vp.x + q.x1 * vp.scale) - dst.x;
        dst.h = PixelEdge(vp.y + (refH - q.y0) * vp.scale) - dst.y;
        if (dst.w <= 0 || dst.h <= 0) return true;  // covers no pixel centre
        SDL_Rect seen;
        if (SDL_IntersectRect(&dst, &clip, &seen)) framePixels += static_cast<double>(seen.w) * seen.h;
        const SDL_Color c{ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b), ToByte(q.color.a)};
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            return SDL_RenderFillRect(renderer, &dst) == 0;
        }
        // Parts of texels would shift the picture: triangles draw those.
        int sx0 = WholeTexel(q.u0, texture->width()), sx1 = WholeTexel(q.u1, texture->width());
        int sy0 = WholeTexel(q.v1, texture->height()), sy1 = WholeTexel(q.v0, texture->height());
        if (sx0 < 0 || sx1 < 0 || sy0 < 0 || sy1 < 0 || sx0 == sx1 || sy0 == sy1) return false;
        int mirror = 0;
        if (sx1 < sx0) {
            mirror |= 1;
            sx0 = texture->width() - sx0;
            sx1 = texture->width() - sx1;
        }
        if (sy1 < sy0) {
            mirror |= 2;
            sy0 = texture->height() - sy0;
            sy1 = texture->height() - sy1;
        }
        const SDL_BlendMode blend =
            texture->opaque() && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
        const bool scaled = src.w != dst.w || src.h != dst.h;
        const Upload* up = UploadFor(texture, mirror, BlitKind(blend, c) | (scaled ? SCALED : 0));
        if (!up) return false;
        if (dst.x >= clip.x && dst.y >= clip.y && dst.x + dst.w <= clip.x + clip.w &&
            dst.y + dst.h <= clip.y + clip.h) {
            SDL_SetTextureColorMod(up->texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(up->texture, c.a);
            SDL_SetTextureBlendMode(up->texture, blend);
            const bool ok = SDL_RenderCopy(renderer, up->texture, &src, &dst) == 0;
            if (!ok) Refused();
            return ok;
        }
        return ClippedCopy(*up, src, dst, c, blend);
    }

    // SDL clips a scaled copy by rounding its source to whole texels, which shifts the picture
    // against its neighbours. Scaling the whole picture into a scratch surface first and clipping
    // the unscaled copy keeps every pixel where an unclipped copy would put it.
    bool ClippedCopy(const Upload& up, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color c,
                     SDL_BlendMode blend) {
        SDL_Surface* out = OutputSurface();
        if (!out || !up.pixels) return false;
        if (static_cast<long>(dst.w) * dst.h > 4L * out->w * out->h) return false;  // triangles then
        // One scratch per combination of blending and tints: SDL rebuilds (and allocates) a
        // surface's blit set-up whenever those flags change.
        SDL_Surface*& scratch = scratches[BlitKind(blend, c)];
        if (!scratch || scratch->w < dst.w || scratch->h < dst.h) {
            const int sw = std::max(dst.w, scratch ? scratch->w : 0),
                      sh = std::max(dst.h, scratch ? scratch->h : 0);
            if (scratch) SDL_FreeSurface(scratch);
            scratch = SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!scratch) return false;
        }
        SDL_RenderFlush(renderer);  // what is queued lands first
        SDL_Rect whole{0, 0, dst.w, dst.h};
        SDL_SetClipRect(scratch, &whole);
        SDL_SetSurfaceBlendMode(up.pixels, SDL_BLENDMODE_NONE);
        SDL_SetSurfaceColorMod(up.pixels, 255, 255, 255);
        SDL_SetSurfaceAlphaMod(up.pixels, 255);
        SDL_Rect from = src;
        if (src.w == dst.w && src.h == dst.h)
            SDL_BlitSurface(up.pixels, &from, scratch, &whole);
        else
            SDL_BlitScaled(up.pixels, &from, scratch, &whole);
        SDL_SetSurfaceBlendMode(scratch, blend);
        SDL_SetSurfaceColorMod(scratch, c.r, c.g, c.b);
        SDL_SetSurfaceAlphaMod(scratch, c.a);
        SDL_SetClipRect(out, &clip);
        SDL_Rect to = dst;
        return SDL_BlitSurface(scratch, &whole, out, &to) == 0;
    }

    SDL_Surface* OutputSurface() const {
        return target ? target : (window ? SDL_GetWindowSurface(window) : nullptr);
    }

    void Refused() {
        if (!reportedRejection)
            std::fprintf(stderr, "heartrail: a draw call was refused: %s\n", SDL_GetError());
        reportedRejection = true;
    }

    bool Submit(const Texture* texture, const DrawVertex* v, int n, const int* idx, int m) override {
        SDL_Texture* tex = nullptr;
        // SDL's software renderer fills a blended flat-colour triangle through a temporary picture
        // it allocates each time; a white texel tinted by the vertex colours draws the same.
        if (!texture && software) texture = white.get();
        if (texture) {
            const Upload* up = UploadFor(texture, 0, TRIANGLES);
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
            s.position.x = software ? Nudge(x, y) : x;
            s.position.y = software ? Nudge(y, x) : y;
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
        if (SDL_RenderGeometry(renderer, tex, sdlVertices.data(), n, idx, m) != 0) {
            Refused();
            return false;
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
        UploadNewSprites();
        list.ResetStats();
        framePixels = 0;
        int w, h;
        OutputSize(w, h);
        vp = Letterbox(w, h, REFERENCE_WIDTH, REFERENCE_HEIGHT);
        list.SetMaxTriangleExtent(software && vp.scale > 0 ? SOFTWARE_MAX_TRIANGLE_PIXELS / vp.scale : 0.0f);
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
        if (!drawable) return;
        SDL_RenderSetClipRect(renderer, &clip);
        for (Camera* cam : cameras) {
            if (cam->clearFlags == Camera::ClearFlags::SolidColor) {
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
        DrawOverlays(nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        lastStats = list.stats();
        lastStats.pixels = framePixels;
        if (frame % 60 == 0) DropDeadTextures();
    }

    // Developer setting for measurements: with HEARTRAIL_REPORT_FPS=1 a window prints its frame
    // rate to stderr once a second (bench/window_fps.sh reads it).
    const bool reportFps = [] {
        const char* v = std::getenv("HEARTRAIL_REPORT_FPS");
        return v && *v && *v != '0';
    }();
    Uint64 fpsSince = 0;
    int fpsFrames = 0;
    void ReportFrameRate() {
        if (!reportFps) return;
        const Uint64 now = SDL_GetTicks64();
        if (fpsSince == 0) fpsSince = now;
        ++fpsFrames;
        if (now - fpsSince < 1000) return;
        std::fprintf(stderr, "heartrail: fps %.1f\n",
                     fpsFrames * 1000.0 / static_cast<double>(now - fpsSince));
        fpsSince = now;
        fpsFrames = 0;
    }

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
    impl_->DrawFrame();
    if (impl_->config.headless) return;
    SDL_RenderPresent(impl_->renderer);
    impl_->ReportFrameRate();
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
    impl_->OutputSize(width, height);
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32{});
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) !=
        0) {
        std::fprintf(stderr, "heartrail: cannot read the picture back: %s\n", SDL_GetError());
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
